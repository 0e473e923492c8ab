# SPDX-License-Identifier: GPL-3.0-or-later
# Writes a results log such as a school's computers gather over a term:
# pupils in groups taking batches on school days, both operations, times that
# come down as they practise, a quit record now and then. Run with LC_ALL=C,
# so that the Windows-1252 names go out as single bytes.
#   awk -v lines=N -v pupils=P -v seed=S [-v bad=1] [-v groups=G] -f sample_log.awk > log
# groups=G spreads the pupils over G groups, 1 to G, instead of groups 3 to 6.
BEGIN {
    if (!lines) lines = 1000
    if (!pupils) pupils = 30
    srand(seed ? seed : 1)
    ns = split("Smith Jones Brown Taylor Wilson Evans Thomas Johnson Roberts Walker " \
               "Wright Robinson Thompson White Hughes Edwards Green Hall Wood Harris " \
               "M\374ller Lef\350vre O'Neill Nu\361ez Ko\232\355k", surnames, " ")
    nf = split("Alex Sam Jamie Olivia Noah Amelia Leo Isla Oscar Ava Zo\353 Jos\351 " \
               "Chlo\353 Ren\351e Mia Jack Ruby Theo Freya Arthur", firsts, " ")
    for (p = 1; p <= pupils; p++) {
        surname[p] = surnames[int(rand() * ns) + 1]
        first[p] = firsts[int(rand() * nf) + 1]
        group[p] = groups ? 1 + (p - 1) % groups : 3 + (p - 1) % 4
        age[p] = 7 + (p - 1) % 4
        months[p] = rand() < 0.1 ? 99 : int(rand() * 12)
        start[p] = 60 + int(rand() * 120)   # seconds of a first batch
        goal[p] = 35 + int(rand() * 40)      # where practice takes them
    }
    day0 = 46272                              # Monday 7 September 2026
    days = 70                                 # about fourteen school weeks
    for (i = 0; i < lines; i++) {
        p = int(rand() * pupils) + 1
        d = int(i / lines * days)
        while ((d % 7) >= 5) d++              # school days only
        progress = d / days
        seconds = int(goal[p] + (start[p] - goal[p]) * (1 - progress) ^ 2 + rand() * 20 - 10)
        if (seconds < 20) seconds = 20
        op = rand() < 0.6 ? "M" : "A"
        if (op == "A") seconds = int(seconds * 0.8)
        if (rand() < 0.03) seconds = 999
        t = 350 + int(rand() * 300)           # 08:24 to 15:36
        line = (day0 + d) "^" t "^" surname[p] "^" first[p] "^" age[p] "^" months[p] "^" group[p] "^" op "^" seconds
        if (bad && rand() < 0.01) {
            r = int(rand() * 4)
            if (r == 0) line = ""
            else if (r == 1) sub(/\^[0-9]+$/, "^4x", line)
            else if (r == 2) sub(/\^/, "^^", line)
            else line = substr(line, 1, 12)
        }
        printf "%s\r\n", line
    }
}
