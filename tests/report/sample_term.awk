# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the results logs and facts files of a school term, as two computers
# gather them: pupils in groups who practise on school days, a time per fact
# that comes down as they practise, a few pupils slow on the 6, 7 and 8
# times tables, rows passed over by the hint timer, wrong tries, a quit
# record now and then, and some pupils who stop practising before the end.
# Run with LC_ALL=C, so that the Windows-1252 names go out as single bytes.
#   awk -v out=DIR [-v pupils=P] [-v groups=G] [-v weeks=W] [-v perday=B]
#       [-v batches=N] [-v seed=S] -f sample_term.awk
# makes DIR/room4/ and DIR/library/, each with KXB36Data.txt and
# KXB36Facts.txt. perday is the mean number of batches a pupil takes on a day
# they practise; batches, when given, stops after that many batches.
function operand(    x) {
    # As the program draws them: 0 and 1 about half as often as 2 to 9.
    x = int(rand() * 10)
    if (x == 0 && rand() < 0.5) x = int(rand() * 9) + 1
    if (x == 1 && rand() < 0.5) x = int(rand() * 8) + 2
    return x
}
# Milliseconds a pupil takes on a fact, on the day given as the term's share
# gone by, and the wrong tries on the way.
function answer(p, op, a, b, progress,    base, hard, ms) {
    base = speed[p] * (1.3 - 0.5 * progress)
    if (op == "M") {
        hard = (a < 2 || b < 2) ? 0.5 : (a == 5 || b == 5 || a == 2 || b == 2) ? 0.8 : 1 + (a + b) / 12
        if (weak[p] && (a >= 6 && a <= 8 || b >= 6 && b <= 8) && a > 1 && b > 1)
            hard *= 2.6 + 1.2 * rand()
    } else {
        hard = 0.6 + (a + b) / 18
    }
    ms = int(1000 * base * hard * (0.7 + 0.6 * rand()) + 350)
    # Now and then a hard fact is not recalled at all.
    if (hard > 2 && rand() < 0.1) ms *= 2.5
    tries = 0
    if (rand() < 0.02 * hard * hard) { tries = 1 + int(rand() * 2); ms += tries * 1400 }
    return ms
}
BEGIN {
    if (!out) { print "sample_term.awk: give -v out=DIR" > "/dev/stderr"; exit 2 }
    if (!pupils) pupils = 60
    if (!groups) groups = 3
    if (!weeks) weeks = 10
    if (!perday) perday = 2
    srand(seed ? seed : 13)
    ns = split("Smith Jones Brown Taylor Wilson Evans Thomas Johnson Roberts Walker " \
               "Wright Robinson Thompson White Hughes Edwards Green Hall Wood Harris " \
               "M\374ller Lef\350vre O'Neill Nu\361ez Ko\232\355k", surnames, " ")
    nf = split("Alex Sam Jamie Olivia Noah Amelia Leo Isla Oscar Ava Zo\353 Jos\351 " \
               "Chlo\353 Ren\351e Mia Jack Ruby Theo Freya Arthur", firsts, " ")
    split("4A 4B 5 6 3", groupNames, " ")
    computer[1] = out "/room4"; computer[2] = out "/library"
    system("mkdir -p '" computer[1] "' '" computer[2] "'")
    for (c = 1; c <= 2; c++) { data[c] = computer[c] "/KXB36Data.txt"; facts[c] = computer[c] "/KXB36Facts.txt" }
    for (p = 1; p <= pupils; p++) {
        surname[p] = surnames[(p - 1) % ns + 1]
        first[p] = firsts[int((p - 1) / ns + (p - 1) * 7) % nf + 1]
        g = (p - 1) % groups + 1
        group[p] = groupNames[(g - 1) % 5 + 1] (g > 5 ? "-" int((g - 1) / 5) : "")
        age[p] = 9 + (g - 1) % 3
        months[p] = rand() < 0.1 ? 99 : int(rand() * 12)
        speed[p] = 0.7 + 1.0 * rand()      # seconds of an easy fact at the start
        weak[p] = rand() < 0.2             # slow on 6, 7 and 8 times
        home[p] = rand() < 0.5 ? 1 : 2     # the computer a pupil mostly uses
        keen[p] = 0.4 + 0.5 * rand()       # the share of school days they practise
        stops[p] = rand() < 0.1 ? 0.6 + 0.3 * rand() : 2   # the share of the term when they stop
    }
    day0 = 46272                            # Monday 7 September 2026
    days = weeks * 7
    written = 0
    for (d = 0; d < days; d++) {
        if (d % 7 >= 5) continue            # school days only
        progress = d / days
        for (p = 1; p <= pupils; p++) {
            if (progress > stops[p] || rand() > keen[p]) continue
            n = int(rand() * 2 * perday + 0.5)
            t = 350 + int(rand() * 250)     # about 08:24 onwards
            c = rand() < 0.85 ? home[p] : 3 - home[p]
            for (k = 0; k < n; k++) {
                if (batches && written >= batches) continue
                op = rand() < 0.65 ? "M" : "A"
                total = 0; lastA = -1; lastB = -1
                for (r = 1; r <= 20; r++) {
                    do a = operand(); while (a == lastA)
                    do b = operand(); while (b == lastB)
                    lastA = a; lastB = b
                    ms = answer(p, op, a, b, progress)
                    how = "R"
                    # The hint timer passes a row after 15 s, but not rows 1, 10 and 20.
                    if (ms > 15000 && r != 1 && r != 10 && r != 20) { ms = 15000 + int(rand() * 15); how = "P" }
                    rowA[r] = a; rowB[r] = b; rowMs[r] = ms; rowTries[r] = tries; rowHow[r] = how
                    total += ms
                }
                t += int(total / 86400) + 1 + int(rand() * 3)
                if (t > 999) t = 999
                line = (day0 + d) "^" t "^" surname[p] "^" first[p]
                printf "%s^%s^%s^%s^%s^%d\r\n", line, age[p], months[p], group[p], op, int(total / 1000) > data[c]
                for (r = 1; r <= 20; r++)
                    printf "%s^%s^%s^%d^%d^%d^%d^%d^%s\r\n", line, group[p], op, r, rowA[r], rowB[r], rowMs[r], rowTries[r], rowHow[r] > facts[c]
                written++
            }
            if (n > 0 && rand() < 0.05)
                printf "%s^%d^%s^%s^%s^%s^%s^%s^999\r\n", day0 + d, (t < 999 ? t + 1 : 999), surname[p], first[p], age[p], months[p], group[p], op > data[c]
        }
    }
}
