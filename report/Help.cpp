// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/Help.h"

#include <QCoreApplication>

namespace {

// The text of --help, in the teacher's language: every option, in short;
// the manual page holds the rest.
const char* const Help = QT_TRANSLATE_NOOP("Report",
    "Usage: kxb36-report LOG|FOLDER... [-o FILE] [--csv [--facts | --grids]]\n"
    "                    [--pupil \"SURNAME, FIRST NAME\"] [--class-list FILE]\n"
    "                    [--focused] [--not-practised-since DATE]\n"
    "                    [--lang LANGUAGE] [-h | --help] [-v | --version]\n"
    "\n"
    "Makes a progress report of pupils from KXB36 results logs (KXB36Data.txt)\n"
    "and the facts files beside them (KXB36Facts.txt): a page of every group and\n"
    "pupil, one pupil's sheet for their parents, or rows for a spreadsheet. A\n"
    "folder stands for every log and facts file under it, such as the shared\n"
    "results folder.\n"
    "\n"
    "What to write:\n"
    "  -o, --output FILE  write to FILE, replaced once the report is whole\n"
    "                     (standard output without it)\n"
    "      --csv          one row per batch for a spreadsheet, not a page\n"
    "      --facts        with --csv: one row per answered problem instead\n"
    "      --grids        with --csv: one row per pupil, operation and fact\n"
    "                     instead\n"
    "      --pupil \"SURNAME, FIRST NAME\"\n"
    "                     that pupil's sheet for their parents instead of the\n"
    "                     page (\"SURNAME, FIRST NAME, GROUP\": that group's only)\n"
    "\n"
    "Who and what counts:\n"
    "      --class-list FILE\n"
    "                     name the pupils of this class list who never\n"
    "                     practised; without it, kxb36-teacher/kxb36-class-list.txt\n"
    "                     in a folder named\n"
    "      --focused      only check batches for the weekly batch times, as\n"
    "                     when focused practice is on\n"
    "      --not-practised-since DATE\n"
    "                     pupils with no practice on or after DATE (YYYY-MM-DD)\n"
    "                     need attention, rather than those with none in the\n"
    "                     last 7 days of the files\n"
    "\n"
    "      --lang LANGUAGE\n"
    "                     write in LANGUAGE (de, en, es, fr, nl) instead of the\n"
    "                     computer's language\n"
    "  -h, --help         show this text\n"
    "  -v, --version      show the version and the licence\n"
    "\n"
    "Exit status: 0 when the report is written, 3 when it is written but a file\n"
    "or folder could not be read, 1 when nothing could be read or the report\n"
    "cannot be written, 2 for a wrong option.\n"
    "\n"
    "Examples:\n"
    "  kxb36-report room4/KXB36Data.txt library/KXB36Data.txt -o report.html\n"
    "  kxb36-report /mnt/kxb36 --pupil \"Khan, Mia\" -o mia.html\n"
    "  kxb36-report /mnt/kxb36 --csv --facts -o facts.csv\n"
    "\n"
    "The manual page, man kxb36-report, says more.\n");

} // namespace

// Help is marked with QT_TRANSLATE_NOOP only so the text is found for translation. It is
// translated here, in the "Report" context, each time the function is called, so it follows the
// translator installed at that moment. Without a translation, the English text comes back as
// written.
QString HelpText() { return QCoreApplication::translate("Report", Help); }
