// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/Help.h"

#include <QCoreApplication>

namespace {

// The text of --help, in the teacher's language.
const char* const Help = QT_TRANSLATE_NOOP("Report",
    "Usage: kxb36-report LOG|FOLDER... [-o FILE] [--csv [--facts]]\n"
    "                    [--not-practised-since DATE] [--lang LANGUAGE]\n"
    "\n"
    "Reads one or more KXB36 results logs (KXB36Data.txt, copied from each\n"
    "computer the pupils practise on), and the facts files beside them\n"
    "(KXB36Facts.txt), and writes a progress report. A folder stands for every\n"
    "KXB36Data.txt and KXB36Facts.txt under it, such as the shared results folder\n"
    "that holds one log per computer, each in a subfolder named after the\n"
    "computer.\n"
    "\n"
    "  -o, --output FILE  write the report to FILE (standard output without it)\n"
    "      --csv          write one row per batch for a spreadsheet, not a page\n"
    "      --facts        with --csv: one row per answered problem instead\n"
    "      --not-practised-since DATE\n"
    "                     list pupils with no practice on or after DATE\n"
    "                     (YYYY-MM-DD) as needing attention, rather than those\n"
    "                     with none in the last 7 days of the files\n"
    "      --lang LANGUAGE\n"
    "                     write the page and the messages in LANGUAGE (de, en,\n"
    "                     es, fr, nl) instead of the computer's language\n"
    "  -h, --help         show this text\n"
    "  -v, --version      show the version and the licence\n"
    "\n"
    "A file named KXB36Facts.txt is read as a facts file, and one named\n"
    "KXB36Data.txt as a log. A file under another name is a facts file when the\n"
    "first line near its start that can be read has the twelve fields of a fact\n"
    "line, and a log otherwise.\n"
    "\n"
    "The page (HTML, one self-contained file: it needs no network and no script,\n"
    "opens in any web browser and prints) has, for each group, a table of its\n"
    "pupils (a pupil is surname, first name and group as typed) with, for addition\n"
    "and for multiplication, the number of finished batches, the best, median and\n"
    "latest seconds, and the date of the last batch; then a chart per pupil of the\n"
    "seconds of each batch over the dates. The fluency guide, twenty problems at\n"
    "about 3 seconds each, is a batch of about 60 seconds.\n"
    "\n"
    "Each group also has a list of pupils who need attention: whose latest three\n"
    "batches of an operation all took over 60 seconds, who have facts with a\n"
    "recent time over 6 seconds, or who have not practised lately. With facts\n"
    "files, each pupil and each group has a 10 x 10 grid per operation of the\n"
    "recent time of every fact (the median of its last five answers, a fact\n"
    "passed over counting as slower than any answer), with the slowest facts\n"
    "and the facts passed over in the last two weeks beside it.\n"
    "\n"
    "A line dated after today was written by a computer whose clock was wrong: it\n"
    "counts, but \"lately\" is counted back from the last day of practice on or\n"
    "before today, and the page lists its file under \"Clocks to check\".\n"
    "\n"
    "The CSV file (UTF-8, comma-separated) has the columns date (YYYY-MM-DD), time\n"
    "(HH:MM, the first whole minute of the log's thousandth of a day), surname,\n"
    "first name, age, months since birthday, group, operation (addition or\n"
    "multiplication) and seconds. With --facts its columns are date, time,\n"
    "surname, first name, group, operation, row (1 to 20), left, right,\n"
    "milliseconds, wrong tries and passed (right answer or passed over).\n"
    "The column names, the dates and the words in the operation and passed\n"
    "columns are the same in every language.\n"
    "\n"
    "Quit records (999 seconds) are not batches and count nowhere. A line counts\n"
    "as often as it occurs in the log that holds it most often: a log copied twice\n"
    "counts once, while two batches that made the same line (the same seconds\n"
    "within 86.4 seconds) count twice; fact lines count the same way, file by file.\n"
    "A line that cannot be read as a result (empty, not text, not nine fields, or\n"
    "twelve in a facts file, a field that should be a number and is not, a last\n"
    "line cut short) is passed over and listed, with its file and line number and\n"
    "why, at the end of the page, or on standard error with --csv; after the first\n"
    "20 lines of one reason in a file, the rest are counted. Where the log of a\n"
    "facts file's folder is read, the logs are read first, and a block of fact lines\n"
    "whose batch none of the logs read holds is passed over and listed the same way.\n"
    "\n"
    "Only regular files are read as logs, never a device or a pipe. A file or\n"
    "folder that cannot be read, named or found in a folder (no right to read it,\n"
    "not a regular file), is named with why at the top of the page and on standard\n"
    "error, and everything else is reported. The report is never written over one\n"
    "of the logs it reads. A file it is written to is replaced once the report is\n"
    "whole; a device or a named pipe (-o /dev/null) is written into as it is,\n"
    "never replaced.\n"
    "\n"
    "Exit status: 0 when the report is written, 3 when it is written but a file or\n"
    "folder could not be read, 1 when nothing could be read or the report cannot be\n"
    "written (or would be written over a log), 2 for a wrong option.\n"
    "\n"
    "Examples:\n"
    "  kxb36-report room4/KXB36Data.txt library/KXB36Data.txt -o report.html\n"
    "  kxb36-report /mnt/kxb36 -o report.html\n");

// What the page gained after the text above, translated on its own.
const char* const HelpFirstPage = QT_TRANSLATE_NOOP("Report",
    "The page opens on an overview of each group, one printed page each: how many\n"
    "of the 100 facts its pupils know by heart (fluent, as focused practice takes\n"
    "it: right at the first try within the threshold, and so on two of the last\n"
    "three days), how far they have come since the first week, its pupils ranked\n"
    "by need with the reason, and the five facts to teach next. The threshold is\n"
    "that of kxb36-teacher/kxb36-practice.ini in a folder named (3 s without one).\n"
    "\n"
    "      --focused      take only check batches (a pupil's first of an operation\n"
    "                     on a day) for the weekly batch times, as when focused\n"
    "                     practice is on; also when\n"
    "                     kxb36-teacher/kxb36-practice.ini says Practice=focused\n"
    "\n"
    "A pupil typed with another case, other blanks or another accent is one pupil\n"
    "(the group still tells pupils apart), shown as typed most often.\n"
    "\n"
    "      --pupil \"SURNAME, FIRST NAME\"\n"
    "                     write that pupil's sheet for their parents instead of\n"
    "                     the page, on one printed page: their trend, their grids\n"
    "                     and the facts to practise at home; one sheet for each\n"
    "                     group with a pupil of that name\n"
    "      --grids        with --csv: one row per pupil, operation and fact instead,\n"
    "                     with surname, first name, group, operation, fact, left,\n"
    "                     right, median milliseconds of the last five answers,\n"
    "                     answers (how many it is taken from) and status (fluent,\n"
    "                     learning or not seen)\n"
    "\n"
    "With --facts, two columns follow the others: fact (\"7 x 8\") and how (right,\n"
    "corrected after wrong tries, or passed).\n");

// The class list, translated on its own.
const char* const HelpClassList = QT_TRANSLATE_NOOP("Report",
    "      --class-list FILE\n"
    "                     the class list (surname, first name, group a line),\n"
    "                     whose pupils without a batch the page names under\n"
    "                     Never practised; without it,\n"
    "                     kxb36-teacher/kxb36-class-list.txt in a folder named\n"
    "                     is used\n");

// How --pupil reads a name, translated on its own.
const char* const HelpPupilName = QT_TRANSLATE_NOOP("Report",
    "--pupil reads its name as a line of the class list: the surname, the first\n"
    "name and, for the sheet of one group only, the group, separated by commas,\n"
    "or by semicolons where a name holds a comma (--pupil \"García, Jr; Lucía\");\n"
    "a name in double quotes may hold the separator too\n"
    "(--pupil '\"García, Jr\", Lucía').\n");

} // namespace

QString HelpText()
{
    const auto text
        = [](const char* source) { return QCoreApplication::translate("Report", source); };
    return text(Help) + QLatin1Char('\n') + text(HelpFirstPage) + QLatin1Char('\n')
        + text(HelpPupilName) + QLatin1Char('\n') + text(HelpClassList);
}
