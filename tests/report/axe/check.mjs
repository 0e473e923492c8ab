// SPDX-License-Identifier: GPL-3.0-or-later
// Reads each page given with the axe-core accessibility engine in headless
// Chromium and lists every rule it breaks, whatever its impact; exits 1 when
// any is broken. Chromium is driven over its debugging pipe, so nothing but
// axe-core is needed beside the system's Chromium.
//   node check.mjs PAGE.html...
import { spawn } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";

const axeSource = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");
const chromium = process.env.CHROMIUM || "/usr/bin/chromium";

// Chromium with a profile of its own that is thrown away, told to fetch
// nothing: no updates, no sync, no first-run pages.
function startChromium(profile) {
    const browser = spawn(chromium, [
        "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
        "--disable-background-networking", "--disable-component-update", "--disable-sync",
        `--user-data-dir=${profile}`, "--remote-debugging-pipe", "about:blank",
    ], { stdio: ["ignore", "ignore", "ignore", "pipe", "pipe"] });
    let nextId = 1;
    const waiting = new Map();
    const listeners = [];
    let buffered = "";
    browser.stdio[4].on("data", (chunk) => {
        buffered += chunk.toString("utf8");
        for (let end; (end = buffered.indexOf("\0")) >= 0;) {
            const message = JSON.parse(buffered.slice(0, end));
            buffered = buffered.slice(end + 1);
            if (message.id && waiting.has(message.id)) {
                const { resolve, reject } = waiting.get(message.id);
                waiting.delete(message.id);
                message.error ? reject(new Error(JSON.stringify(message.error))) : resolve(message.result);
            } else {
                listeners.forEach((listener) => listener(message));
            }
        }
    });
    const ended = new Promise((resolve) => browser.on("exit", resolve));
    const exited = ended.then((code) => { throw new Error(`${chromium} ended (${code})`); });
    exited.catch(() => {});
    const send = (method, params = {}, sessionId) => {
        const id = nextId++;
        browser.stdio[3].write(JSON.stringify({ id, method, params, sessionId }) + "\0");
        return Promise.race([new Promise((resolve, reject) => waiting.set(id, { resolve, reject })), exited]);
    };
    const event = (method, sessionId) => Promise.race([new Promise((resolve) =>
        listeners.push((message) => message.method === method && message.sessionId === sessionId && resolve(message.params))),
        exited]);
    return { browser, ended, send, event };
}

async function violationsOf(chrome, page) {
    const { targetId } = await chrome.send("Target.createTarget", { url: "about:blank" });
    const { sessionId } = await chrome.send("Target.attachToTarget", { targetId, flatten: true });
    await chrome.send("Page.enable", {}, sessionId);
    const loaded = chrome.event("Page.loadEventFired", sessionId);
    await chrome.send("Page.navigate", { url: pathToFileURL(resolve(page)).href }, sessionId);
    await loaded;
    await chrome.send("Runtime.evaluate", { expression: axeSource }, sessionId);
    const { result, exceptionDetails } = await chrome.send("Runtime.evaluate", {
        expression: "axe.run(document, { resultTypes: ['violations'] }).then((r) => r.violations"
            + ".map((v) => ({ id: v.id, impact: v.impact, help: v.help,"
            + " nodes: v.nodes.map((n) => n.target.join(' ')) })))",
        awaitPromise: true,
        returnByValue: true,
    }, sessionId);
    if (exceptionDetails)
        throw new Error(`axe-core failed on ${page}: ${JSON.stringify(exceptionDetails)}`);
    await chrome.send("Target.closeTarget", { targetId });
    return result.value;
}

const pages = process.argv.slice(2);
if (pages.length === 0) {
    console.error("usage: node check.mjs PAGE.html...");
    process.exit(2);
}
const profile = mkdtempSync(join(tmpdir(), "kxb36-axe-"));
const chrome = startChromium(profile);
let broken = 0;
try {
    for (const page of pages) {
        const violations = await violationsOf(chrome, page);
        for (const violation of violations) {
            console.log(`${page}: ${violation.id} (${violation.impact}): ${violation.help}; `
                + `${violation.nodes.length} nodes, first ${violation.nodes.slice(0, 3).join(", ")}`);
        }
        console.log(`${page}: ${violations.length} rules broken`);
        broken += violations.length;
    }
} finally {
    // Closed as a user would close it, so that it has let go of its profile.
    await chrome.send("Browser.close").catch(() => chrome.browser.kill());
    await chrome.ended;
    rmSync(profile, { recursive: true, force: true });
}
process.exit(broken > 0 ? 1 : 0);
