<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>ClassList</name>
    <message>
        <source>surname or first name missing</source>
        <translation>Nachname oder Vorname fehlt</translation>
    </message>
    <message>
        <source>a name or group longer than %1 characters</source>
        <translation>ein Name oder eine Gruppe mit mehr als %1 Zeichen</translation>
    </message>
    <message>
        <source>%1 is larger than 1 MB</source>
        <translation>%1 ist größer als 1 MB</translation>
    </message>
</context>
<context>
    <name>ClockWarning</name>
    <message>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
    <message>
        <source>Please contact program author: Error 040919a</source>
        <translation>Bitte wende dich an den Autor des Programms: Fehler 040919a</translation>
    </message>
    <message>
        <source>The computer thinks the date is %1 %2, and that the time is %3:%4.

If this is wrong by more than an hour, please stop the program and reset the system clock if you are allowed to do so. Otherwise, please advise an administrator. You can use the program, but the data will be logged with incorrect dates or times.</source>
        <translation>Der Computer denkt, heute ist der %2. %1, und es ist %3:%4 Uhr.

Wenn das um mehr als eine Stunde falsch ist, beende bitte das Programm und stelle die Uhr des Computers richtig, wenn du das darfst. Sonst sag bitte der Person Bescheid, die den Computer betreut. Du kannst das Programm benutzen, aber deine Ergebnisse werden dann mit falschem Datum oder falscher Uhrzeit gespeichert.</translation>
    </message>
</context>
<context>
    <name>ComputerLog</name>
    <message>
        <source>The shared results folder %1 cannot be reached (%2).
Results are kept on this computer, in %3, for now. Please tell your teacher.</source>
        <translation>Der gemeinsame Ergebnisordner %1 ist nicht erreichbar (%2).
Die Ergebnisse werden vorerst auf diesem Computer gespeichert, in %3. Bitte sag deiner Lehrerin oder deinem Lehrer Bescheid.</translation>
    </message>
</context>
<context>
    <name>FactRecord</name>
    <message>
        <source>%1 fields instead of 12 (a &quot;^&quot; typed into a name?)</source>
        <translation>%1 Felder statt 12 (ein „^“ in einem Namen?)</translation>
    </message>
    <message>
        <source>field 6, the operation, is neither A nor M</source>
        <translation>Feld 6, die Rechenart, ist weder A noch M</translation>
    </message>
    <message>
        <source>field 7, the row, is not a number from 1 to 20</source>
        <translation>Feld 7, die Zeile, ist keine Zahl von 1 bis 20</translation>
    </message>
    <message>
        <source>field 8, the left operand, is not a digit</source>
        <translation>Feld 8, die linke Zahl, ist keine Ziffer</translation>
    </message>
    <message>
        <source>field 9, the right operand, is not a digit</source>
        <translation>Feld 9, die rechte Zahl, ist keine Ziffer</translation>
    </message>
    <message>
        <source>field 10, the milliseconds, is not a number from 0 to %1</source>
        <translation>Feld 10, die Millisekunden, ist keine Zahl von 0 bis %1</translation>
    </message>
    <message>
        <source>field 11, the wrong tries, is not a number from 0 to %1</source>
        <translation>Feld 11, die falschen Versuche, ist keine Zahl von 0 bis %1</translation>
    </message>
    <message>
        <source>field 12, how the row was passed, is neither R nor P</source>
        <translation>Feld 12, wie die Zeile erledigt wurde, ist weder R noch P</translation>
    </message>
    <message numerus="yes">
        <source>%n fields instead of 12</source>
        <translation>
            <numerusform>%n Feld statt 12</numerusform>
            <numerusform>%n Felder statt 12</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>KXB36 Help</source>
        <translation>KXB36 Hilfe</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>unknown language &quot;%1&quot;; the languages are %2.</source>
        <translation>unbekannte Sprache „%1“; die Sprachen sind %2.</translation>
    </message>
</context>
<context>
    <name>LineCodec</name>
    <message>
        <source>empty line</source>
        <translation>leere Zeile</translation>
    </message>
    <message>
        <source>byte 0x%1 is not text</source>
        <translation>Byte 0x%1 ist kein Text</translation>
    </message>
    <message>
        <source>field 1, the date, is not a whole number of days</source>
        <translation>Feld 1, das Datum, ist keine ganze Zahl von Tagen</translation>
    </message>
    <message>
        <source>field 2, the time of day, is not a number from 0 to 999</source>
        <translation>Feld 2, die Uhrzeit, ist keine Zahl von 0 bis 999</translation>
    </message>
</context>
<context>
    <name>LogRecord</name>
    <message>
        <source>%1 fields instead of 9 (a &quot;^&quot; typed into a name?)</source>
        <translation>%1 Felder statt 9 (ein „^“ in einem Namen?)</translation>
    </message>
    <message>
        <source>field 8, the operation, is neither A nor M</source>
        <translation>Feld 8, die Rechenart, ist weder A noch M</translation>
    </message>
    <message>
        <source>field 9, the seconds, is not a number from 0 to %1</source>
        <translation>Feld 9, die Sekunden, ist keine Zahl von 0 bis %1</translation>
    </message>
    <message numerus="yes">
        <source>%n fields instead of 9</source>
        <translation>
            <numerusform>%n Feld statt 9</numerusform>
            <numerusform>%n Felder statt 9</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>It would be better to finish the set first.
Finish set?</source>
        <translation>Es wäre besser, erst die Runde fertig zu machen.
Runde fertig machen?</translation>
    </message>
    <message>
        <source>Months since birth: %1</source>
        <translation>Monate seit Geburtstag: %1</translation>
    </message>
    <message>
        <source>Click &quot;Change User&quot; button</source>
        <translation>Klicke auf &quot;Kind wechseln&quot;</translation>
    </message>
    <message>
        <source>The times of each problem could not be kept in %1: %2.</source>
        <translation>Die Zeiten der einzelnen Aufgaben konnten nicht in %1 gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>The program was supplied with a help file. That seems
to be missing from your machine. Reinstall, if you want the help. If you
don&apos;t have the install file, go to the author&apos;s website for a new copy.
You can learn the location of the website via the copyright button</source>
        <translation>Zum Programm gehört eine Hilfedatei. Sie fehlt wohl
auf diesem Computer. Installiere das Programm neu, wenn du die Hilfe willst.
Wenn die Installationsdatei fehlt, gibt es auf der Website des Autors eine neue Kopie.
Die Adresse der Website findest du über den Copyright-Knopf</translation>
    </message>
    <message>
        <source>Nine times anything is &quot;easy&quot;....
The first digit is always one less than the number you are multiplying by,
   e.g. 9x6 is fifty something.
The second is whatever you add to the first to make 9....
    9x6=54,  9x7= 63,  9x8=72
But! You have to KNOW them... but being able
                   to work them out should be a start!</source>
        <translation>Neun mal irgendwas ist &quot;leicht&quot;....
Die erste Ziffer ist immer eins weniger als die Zahl, mit der du malnimmst,
   z. B. 9x6 ist fünfzig-irgendwas.
Die zweite Ziffer ist das, was der ersten bis 9 fehlt....
    9x6=54,  9x7= 63,  9x8=72
Aber! Du musst sie AUSWENDIG können... doch sie ausrechnen
                   zu können, ist schon ein guter Anfang!</translation>
    </message>
    <message>
        <source>KXB36 drills the addition and multiplication facts from 0 + 0 to 9 x 9, twenty problems to a batch.</source>
        <translation>KXB36 übt das kleine Einspluseins und das kleine Einmaleins von 0 + 0 bis 9 x 9, zwanzig Aufgaben pro Runde.</translation>
    </message>
    <message>
        <source>Version of %1.</source>
        <translation>Version vom %1.</translation>
    </message>
    <message>
        <source>Free software: you may share and change it under the GNU General Public License, version 3 or later (GPL-3.0-or-later). It comes without any warranty.</source>
        <translation>Freie Software: Du darfst sie weitergeben und verändern, nach der GNU General Public License, Version 3 oder später (GPL-3.0-or-later). Sie kommt ohne jede Gewährleistung.</translation>
    </message>
    <message>
        <source>Every finished batch is added as one line to the results log:</source>
        <translation>Jede fertige Runde kommt als eine Zeile in die Ergebnisdatei:</translation>
    </message>
    <message>
        <source>You can fax me on</source>
        <translation>Sie erreichen mich per Fax unter</translation>
    </message>
    <message>
        <source>       no number: please report a problem to your teacher,</source>
        <translation>       keiner Nummer: Bitte sag deiner Lehrerin oder deinem Lehrer Bescheid,</translation>
    </message>
    <message>
        <source>       who will pass it on to whoever looks after this computer.</source>
        <translation>       wenn etwas nicht klappt. Sie geben es an die Betreuung des Computers weiter.</translation>
    </message>
    <message>
        <source>  Now........

  Click &quot;Go&quot; for another batch... Maybe you can get a better score,
 
   - - - or - - - 

  Click &quot;Change User&quot; to prevent someone else&apos;s typing being blamed
  on you!</source>
        <translation>  Und jetzt........

  Klicke auf &quot;Los&quot; für noch eine Runde... Vielleicht wirst du schneller,
 
   - - - oder - - - 

  Klicke auf &quot;Kind wechseln&quot;, damit niemand anderes unter deinem
  Namen rechnet!</translation>
    </message>
    <message>
        <source>&amp;Go!</source>
        <translation>&amp;Los!</translation>
    </message>
    <message>
        <source>&lt;&lt;--- Click to start test.</source>
        <translation>&lt;&lt;--- Klicke hier, um anzufangen.</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>9&amp;s</source>
        <translation>9&amp;er</translation>
    </message>
    <message>
        <source>Change User</source>
        <translation>Kind wechseln</translation>
    </message>
    <message>
        <source>&amp;Addition</source>
        <translation>&amp;Plus</translation>
    </message>
    <message>
        <source>&amp;Multiplication</source>
        <translation>&amp;Mal</translation>
    </message>
    <message>
        <source>KXB36, version %1 (Uses PN23vok ver. %2 and PN21vok ver. %3)</source>
        <translation>KXB36, Version %1 (mit PN23vok Version %2 und PN21vok Version %3)</translation>
    </message>
    <message>
        <source>&lt;&lt;--- Click to start exercise.</source>
        <translation>&lt;&lt;--- Klicke hier, um anzufangen.</translation>
    </message>
    <message>
        <source>There is no penalty for mistakes.</source>
        <translation>Fehler sind nicht schlimm.</translation>
    </message>
    <message>
        <source>times</source>
        <translation>mal</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>plus</translation>
    </message>
    <message numerus="yes">
        <source>It took %n seconds to answer the questions.</source>
        <translation>
            <numerusform>Du hast %n Sekunde für die Aufgaben gebraucht.</numerusform>
            <numerusform>Du hast %n Sekunden für die Aufgaben gebraucht.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do not close if you just want to give someone else a turn.
Close program?</source>
        <translation>Nicht beenden, wenn nur ein anderes Kind drankommen soll.
Programm beenden?</translation>
    </message>
    <message>
        <source>If you want to give someone else a turn,
or if you are leaving computer,
click on Change User.</source>
        <translation>Wenn ein anderes Kind drankommen soll
oder wenn du vom Computer weggehst,
klicke auf &quot;Kind wechseln&quot;.</translation>
    </message>
    <message>
        <source>x</source>
        <comment>the multiplication sign, as this language&apos;s schools write it</comment>
        <translation>·</translation>
    </message>
    <message>
        <source>Your own practice. No penalty for mistakes.</source>
        <translation>Dein Training. Fehler sind nicht schlimm.</translation>
    </message>
    <message>
        <source>You now know %1 of the 100 multiplication facts by heart.</source>
        <translation>Du kannst jetzt %1 der 100 Malaufgaben auswendig.</translation>
    </message>
    <message>
        <source>You now know %1 of the 100 addition facts by heart.</source>
        <translation>Du kannst jetzt %1 der 100 Plusaufgaben auswendig.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Information</source>
        <translation>Hinweis</translation>
    </message>
</context>
<context>
    <name>ProgressReport</name>
    <message>
        <source>No results log was found.

This computer names no shared results folder (in %1), and %2 does not exist yet: it is made when a pupil finishes a batch on this computer.</source>
        <translation>Es wurde keine Ergebnisdatei gefunden.

Dieser Computer nennt keinen gemeinsamen Ergebnisordner (in %1), und %2 gibt es noch nicht: Sie entsteht, sobald ein Kind an diesem Computer eine Runde beendet.</translation>
    </message>
    <message>
        <source>KXB36 progress report</source>
        <translation>KXB36 Fortschrittsbericht</translation>
    </message>
    <message>
        <source>Making the progress report from %1 ...</source>
        <translation>Der Fortschrittsbericht aus %1 wird erstellt ...</translation>
    </message>
    <message>
        <source>The report program %1 could not be started: %2</source>
        <translation>Das Berichtsprogramm %1 konnte nicht gestartet werden: %2</translation>
    </message>
    <message>
        <source>kxb36-report stopped before the page was written.</source>
        <translation>kxb36-report wurde beendet, bevor die Seite geschrieben war.</translation>
    </message>
    <message>
        <source>kxb36-report ended with status %1.</source>
        <translation>kxb36-report endete mit dem Status %1.</translation>
    </message>
    <message>
        <source>The progress report of %1 could not be made:

%2</source>
        <translation>Der Fortschrittsbericht aus %1 konnte nicht erstellt werden:

%2</translation>
    </message>
    <message>
        <source>The progress report was written to %1, but no web browser could be started to show it.</source>
        <translation>Der Fortschrittsbericht wurde in %1 geschrieben, aber kein Webbrowser konnte gestartet werden, um ihn anzuzeigen.</translation>
    </message>
</context>
<context>
    <name>PupilDialog</name>
    <message>
        <source>Jan</source>
        <translation>Jan.</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>Feb.</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>März</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>Apr.</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>Aug.</translation>
    </message>
    <message>
        <source>Sept</source>
        <translation>Sep.</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>Okt.</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>Nov.</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Dez.</translation>
    </message>
    <message>
        <source>Your first name:</source>
        <translation>Dein Vorname:</translation>
    </message>
    <message>
        <source>Your surname (e.g.  Smith)</source>
        <translation>Dein Nachname (z. B.  Müller)</translation>
    </message>
    <message>
        <source>What group are you in? (e.g. 6 for &quot;year 6&quot;)</source>
        <translation>Deine Klasse? (z. B. 3 für &quot;Klasse 3&quot;)</translation>
    </message>
    <message>
        <source>What day of the month is your birthday? (Number)</source>
        <translation>An welchem Tag hast du Geburtstag? (Zahl)</translation>
    </message>
    <message>
        <source>(The birthday information is to allow the machine to work</source>
        <translation>(Mit deinem Geburtstag kann der Computer dein Alter</translation>
    </message>
    <message>
        <source>out your age to the nearest month)</source>
        <translation>auf den Monat genau ausrechnen.)</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Geburtstag</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Alter</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Anderes</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Fertig</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>%1 s guide</source>
        <translation>Richtwert %1 s</translation>
    </message>
    <message>
        <source>(no name given)</source>
        <translation>(kein Name angegeben)</translation>
    </message>
    <message>
        <source>passed over</source>
        <translation>ausgelassen</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>latest batch of %1 over %2 s: %3 s</source>
        <translation>letzte Runde (%1) über %2 s: %3 s</translation>
    </message>
    <message>
        <source>latest %1 batches of %2 over %3 s: %4 s</source>
        <translation>letzte %1 Runden (%2) über %3 s: %4 s</translation>
    </message>
    <message>
        <source>%1 facts over %2 s: %3</source>
        <translation>Aufgaben (%1) über %2 s: %3</translation>
    </message>
    <message>
        <source>no practice since %1</source>
        <translation>nicht geübt seit %1</translation>
    </message>
    <message>
        <source>no practice on or after %1</source>
        <translation>nicht geübt am %1 oder danach</translation>
    </message>
    <message>
        <source>no practice in the last %1 days of the files, %2 to %3</source>
        <translation>nicht geübt in den letzten %1 Tagen der Dateien, %2 bis %3</translation>
    </message>
    <message>
        <source>A pupil is listed whose latest %1 batches of an operation all took over %2 seconds, who has facts with a recent time over %3 seconds, or with %4.</source>
        <translation>Aufgeführt wird ein Kind, dessen letzte %1 Runden einer Rechenart alle über %2 Sekunden dauerten, das Aufgaben mit einer neueren Zeit über %3 Sekunden hat, oder mit: %4.</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>Braucht Aufmerksamkeit</translation>
    </message>
    <message>
        <source>Nobody.</source>
        <translation>Niemand.</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Warum</translation>
    </message>
    <message>
        <source>No facts file was given, so there are no times per fact. The program writes one, %1, beside each log: per-fact times start with the first facts file.</source>
        <translation>Es wurde keine Aufgabendatei angegeben, daher gibt es keine Zeiten pro Aufgabe. Das Programm schreibt eine, %1, neben jede Ergebnisdatei: Die Zeiten pro Aufgabe beginnen mit der ersten Aufgabendatei.</translation>
    </message>
    <message>
        <source>A fact&apos;s time is the median of its last %1 answers, where a fact passed over counts as slower than any answer; a line found more than once counts once. The fluency guide is about %2 seconds a fact.</source>
        <translation>Die Zeit einer Aufgabe ist der Median ihrer letzten %1 Antworten; eine ausgelassene Aufgabe zählt als langsamer als jede Antwort, eine mehrfach gefundene Zeile zählt einmal. Der Richtwert ist etwa %2 Sekunden pro Aufgabe.</translation>
    </message>
    <message>
        <source>Hardest facts</source>
        <translation>Schwierigste Aufgaben</translation>
    </message>
    <message>
        <source>The group&apos;s %1 facts</source>
        <translation>Aufgaben der Klasse (%1)</translation>
    </message>
    <message>
        <source>Slowest facts</source>
        <translation>Langsamste Aufgaben</translation>
    </message>
    <message>
        <source>Passed over, %1 to %2</source>
        <translation>Ausgelassen, %1 bis %2</translation>
    </message>
    <message>
        <source>None.</source>
        <translation>Keine.</translation>
    </message>
    <message>
        <source>%1, last on %2</source>
        <translation>%1, zuletzt am %2</translation>
    </message>
    <message>
        <source>Addition: recent seconds per fact</source>
        <translation>Plus: neuere Sekunden pro Aufgabe</translation>
    </message>
    <message>
        <source>Multiplication: recent seconds per fact</source>
        <translation>Mal: neuere Sekunden pro Aufgabe</translation>
    </message>
    <message>
        <source>Recent seconds per %1 fact of %2</source>
        <translation>Neuere Sekunden pro Aufgabe (%1) von %2</translation>
    </message>
    <message>
        <source>, median of %1</source>
        <translation>, Median aus %1</translation>
    </message>
    <message>
        <source>, %1 passed over</source>
        <translation>, %1 ausgelassen</translation>
    </message>
    <message>
        <source>no results log (%1) or facts file (%2) found in %3</source>
        <translation>keine Ergebnisdatei (%1) und keine Aufgabendatei (%2) in %3 gefunden</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>it is a pipe, not a file</source>
        <translation>es ist eine Pipe, keine Datei</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>es ist ein Gerät, keine Datei</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine normale Datei</translation>
    </message>
    <message>
        <source>a byte that is not text</source>
        <translation>ein Byte, das kein Text ist</translation>
    </message>
    <message>
        <source>fewer than 12 fields</source>
        <translation>weniger als 12 Felder</translation>
    </message>
    <message>
        <source>more than 12 fields</source>
        <translation>mehr als 12 Felder</translation>
    </message>
    <message>
        <source>fewer than 9 fields</source>
        <translation>weniger als 9 Felder</translation>
    </message>
    <message>
        <source>more than 9 fields</source>
        <translation>mehr als 9 Felder</translation>
    </message>
    <message>
        <source>longer than %1 bytes</source>
        <translation>länger als %1 Bytes</translation>
    </message>
    <message>
        <source>last line has no line end and may be cut short</source>
        <translation>die letzte Zeile hat kein Zeilenende und ist vielleicht abgeschnitten</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 line %2: %3</source>
        <translation>%1 Zeile %2: %3</translation>
    </message>
    <message>
        <source>%1 lines %2-%3: %4</source>
        <translation>%1 Zeilen %2-%3: %4</translation>
    </message>
    <message>
        <source>Try --help.</source>
        <translation>Siehe --help.</translation>
    </message>
    <message>
        <source>no log given.</source>
        <translation>keine Ergebnisdatei angegeben.</translation>
    </message>
    <message>
        <source>more than one output file given.</source>
        <translation>mehr als eine Ausgabedatei angegeben.</translation>
    </message>
    <message>
        <source>--facts goes with --csv.</source>
        <translation>--facts geht nur mit --csv.</translation>
    </message>
    <message>
        <source>--not-practised-since needs a date such as 2026-12-14, not &quot;%1&quot;.</source>
        <translation>--not-practised-since braucht ein Datum wie 2026-12-14, nicht „%1“.</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>die Standardausgabe</translation>
    </message>
    <message>
        <source>cannot write %1: it is the log %2</source>
        <translation>%1 kann nicht geschrieben werden: es ist die Ergebnisdatei %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>passed over %1</source>
        <translation>übergangen: %1</translation>
    </message>
    <message>
        <source>cannot write the report: %1</source>
        <translation>der Bericht kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>No group given</source>
        <translation>Keine Klasse angegeben</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Klasse %1</translation>
    </message>
    <message>
        <source>no batch</source>
        <translation>keine Runde</translation>
    </message>
    <message>
        <source>Best, median and latest are seconds per batch of twenty problems.</source>
        <translation>Beste, Median und Letzte sind Sekunden pro Runde mit zwanzig Aufgaben.</translation>
    </message>
    <message>
        <source>Surname</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Mal</translation>
    </message>
    <message>
        <source>Batches</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Beste</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Median</translation>
    </message>
    <message>
        <source>Latest</source>
        <translation>Letzte</translation>
    </message>
    <message>
        <source>Last batch</source>
        <translation>Letzte Runde am</translation>
    </message>
    <message>
        <source>no results log</source>
        <translation>keiner Ergebnisdatei</translation>
    </message>
    <message>
        <source>Quit records (999 seconds) are not batches and are not counted.</source>
        <translation>Beenden-Zeilen (999 Sekunden) sind keine Runden und werden nicht gezählt.</translation>
    </message>
    <message>
        <source>Fluency guide: twenty problems at about 3 seconds each make a batch of about %1 seconds. The dotted green line in each chart marks %1 seconds.</source>
        <translation>Richtwert: Zwanzig Aufgaben zu je etwa 3 Sekunden ergeben eine Runde von etwa %1 Sekunden. Die gepunktete grüne Linie in jedem Diagramm zeigt %1 Sekunden.</translation>
    </message>
    <message>
        <source>Lines passed over</source>
        <translation>Übergangene Zeilen</translation>
    </message>
    <message>
        <source>None: every line was read.</source>
        <translation>Keine: Jede Zeile wurde gelesen.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>KXB36 practice report</source>
        <translation>KXB36 Übungsbericht</translation>
    </message>
    <message>
        <source>Practice report</source>
        <translation>Übungsbericht</translation>
    </message>
    <message>
        <source>addition</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>multiplication</source>
        <translation>Mal</translation>
    </message>
    <message>
        <source>Clocks to check</source>
        <translation>Uhren prüfen</translation>
    </message>
    <message>
        <source>Some lines are dated after today, %1: the computer that wrote them had a wrong date. They count with the date they have, but they do not decide who has practised lately. Set the clock of the computer each file comes from.</source>
        <translation>Einige Zeilen tragen ein Datum nach dem heutigen, %1: Der Computer, der sie geschrieben hat, hatte ein falsches Datum. Sie zählen mit dem Datum, das sie tragen, entscheiden aber nicht, wer in letzter Zeit geübt hat. Stellen Sie die Uhr des Computers richtig, von dem die jeweilige Datei stammt.</translation>
    </message>
    <message>
        <source>Lines dated after today</source>
        <translation>Zeilen mit späterem Datum als heute</translation>
    </message>
    <message>
        <source>Latest date</source>
        <translation>Spätestes Datum</translation>
    </message>
    <message numerus="yes">
        <source>check the clock of the computer that wrote %1: %n lines dated after today (%2), the latest %3</source>
        <translation>
            <numerusform>die Uhr des Computers prüfen, der %1 geschrieben hat: %n Zeile mit späterem Datum als heute (%2), vom %3</numerusform>
            <numerusform>die Uhr des Computers prüfen, der %1 geschrieben hat: %n Zeilen mit späterem Datum als heute (%2), die späteste vom %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weitere</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Times per fact from %1: %n fact lines read, %2 to %3. Per-fact times start with the first facts file, on %2; batches before it have none.</source>
        <translation>
            <numerusform>Zeiten pro Aufgabe aus %1: %n Aufgabenzeile gelesen, %2 bis %3. Die Zeiten pro Aufgabe beginnen mit der ersten Aufgabendatei, am %2; Runden davor haben keine.</numerusform>
            <numerusform>Zeiten pro Aufgabe aus %1: %n Aufgabenzeilen gelesen, %2 bis %3. Die Zeiten pro Aufgabe beginnen mit der ersten Aufgabendatei, am %2; Runden davor haben keine.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Times per fact from %1: %n fact lines read.</source>
        <translation>
            <numerusform>Zeiten pro Aufgabe aus %1: %n Aufgabenzeile gelesen.</numerusform>
            <numerusform>Zeiten pro Aufgabe aus %1: %n Aufgabenzeilen gelesen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2, %3 of %n pupils over %4 s</source>
        <translation>
            <numerusform>%1: %2, %3 von %n Kind über %4 s</numerusform>
            <numerusform>%1: %2, %3 von %n Kindern über %4 s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The group&apos;s %1 facts: median seconds of %n pupils</source>
        <translation>
            <numerusform>Aufgaben der Klasse (%1): Median der Sekunden von %n Kind</numerusform>
            <numerusform>Aufgaben der Klasse (%1): Median der Sekunden von %n Kindern</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Each cell: the median of the recent seconds of the %n pupils with %1 facts</source>
        <translation>
            <numerusform>Jedes Feld: die neueren Sekunden des einen Kindes mit Aufgaben (%1)</numerusform>
            <numerusform>Jedes Feld: der Median der neueren Sekunden der %n Kinder mit Aufgaben (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n more lines not listed: %2</source>
        <translation>
            <numerusform>%1: %n weitere Zeile nicht aufgeführt: %2</numerusform>
            <numerusform>%1: %n weitere Zeilen nicht aufgeführt: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n finished batches</source>
        <translation>
            <numerusform>%n fertige Runde</numerusform>
            <numerusform>%n fertige Runden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>by %n pupils</source>
        <translation>
            <numerusform>von %n Kind</numerusform>
            <numerusform>von %n Kindern</numerusform>
        </translation>
    </message>
    <message>
        <source>From %1: %2 %3, %4 to %5.</source>
        <translation>Aus %1: %2 %3, %4 bis %5.</translation>
    </message>
    <message>
        <source>From %1: %2 %3.</source>
        <translation>Aus %1: %2 %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines that another log holds as often are not counted again.</source>
        <translation>
            <numerusform>%n Zeile, die eine andere Ergebnisdatei genauso oft enthält, wird nicht noch einmal gezählt.</numerusform>
            <numerusform>%n Zeilen, die eine andere Ergebnisdatei genauso oft enthält, werden nicht noch einmal gezählt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines could not be read as results and count nowhere.</source>
        <translation>
            <numerusform>%n Zeile konnte nicht als Ergebnis gelesen werden und zählt nirgends.</numerusform>
            <numerusform>%n Zeilen konnten nicht als Ergebnisse gelesen werden und zählen nirgends.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more</source>
        <translation>
            <numerusform>%n weitere</numerusform>
            <numerusform>%n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>facts of a batch that none of the logs read holds</source>
        <translation>Aufgaben einer Runde, die in keiner der gelesenen Ergebnisdateien steht</translation>
    </message>
    <message>
        <source>Files and folders not read</source>
        <translation>Nicht gelesene Dateien und Ordner</translation>
    </message>
    <message numerus="yes">
        <source>%n files or folders could not be read: what they hold is missing from this report.</source>
        <translation>
            <numerusform>%n Datei oder Ordner ließ sich nicht lesen: Was darin steht, fehlt in diesem Bericht.</numerusform>
            <numerusform>%n Dateien oder Ordner ließen sich nicht lesen: Was darin steht, fehlt in diesem Bericht.</numerusform>
        </translation>
    </message>
    <message>
        <source>File or folder</source>
        <translation>Datei oder Ordner</translation>
    </message>
    <message>
        <source>Fluent: %1 of 100 facts, framed with a ✓. An empty cell: not yet seen; the others are being learnt.</source>
        <translation>Sicher: %1 von 100 Aufgaben, umrahmt und mit ✓. Ein leeres Feld: noch nicht geübt; die übrigen werden gerade gelernt.</translation>
    </message>
    <message numerus="yes">
        <source>%1: latest %n batches over %2 s</source>
        <translation>
            <numerusform>%1: letzte Runde über %2 s</numerusform>
            <numerusform>%1: letzte %n Runden über %2 s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n facts over %1 s</source>
        <translation>
            <numerusform>%n Aufgabe über %1 s</numerusform>
            <numerusform>%n Aufgaben über %1 s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>not practised for %n days</source>
        <translation>
            <numerusform>seit %n Tag nicht geübt</numerusform>
            <numerusform>seit %n Tagen nicht geübt</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: median %2 of 100 facts fluent (middle half %3 to %4, all %5 to %6); at the end of the first week, %7: %8, so %9 since.</source>
        <translation>%1: im Median %2 von 100 Aufgaben sicher (mittlere Hälfte %3 bis %4, alle %5 bis %6); am Ende der ersten Woche, %7: %8, also %9 seither.</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>every pupil</source>
        <translation>jedes Kind</translation>
    </message>
    <message>
        <source>A fact is fluent as focused practice takes it: its last answer in each order right at the first try within %1 s, and its first answer of the day so on at least two of the last three days it was practised. 7 × 8 and 8 × 7 are two of the 100 facts.</source>
        <translation>Eine Aufgabe sitzt sicher, wie es das gezielte Üben versteht: die letzte Antwort in jeder Reihenfolge beim ersten Versuch richtig und innerhalb von %1 s, und die erste Antwort des Tages ebenso an mindestens zwei der letzten drei Tage, an denen sie geübt wurde. 7 × 8 und 8 × 7 sind zwei der 100 Aufgaben.</translation>
    </message>
    <message>
        <source>%1: overview</source>
        <translation>%1: Überblick</translation>
    </message>
    <message numerus="yes">
        <source>%n pupils</source>
        <translation>
            <numerusform>%n Kind</numerusform>
            <numerusform>%n Kinder</numerusform>
        </translation>
    </message>
    <message>
        <source>Ranked by need: the pupils with the most reasons first, then those with the fewest facts fluent.</source>
        <translation>Nach Bedarf geordnet: zuerst die Kinder mit den meisten Gründen, dann die mit den wenigsten sicheren Aufgaben.</translation>
    </message>
    <message>
        <source>Fluent +</source>
        <translation>Sicher +</translation>
    </message>
    <message>
        <source>Fluent ×</source>
        <translation>Sicher ×</translation>
    </message>
    <message>
        <source>Teach next: %1</source>
        <translation>Als Nächstes üben: %1</translation>
    </message>
    <message>
        <source>none has met it</source>
        <translation>noch von keinem Kind geübt</translation>
    </message>
    <message>
        <source>their median %1 s</source>
        <translation>ihr Median %1 s</translation>
    </message>
    <message>
        <source>Also typed as %1; counted as one pupil, since names are matched without regard to case, blanks, how accents are typed or characters that do not show.</source>
        <translation>Auch getippt als %1; als ein Kind gezählt, denn Namen werden ohne Rücksicht auf Groß- und Kleinschreibung, Leerzeichen, die Art, Akzente zu tippen, und unsichtbare Zeichen verglichen.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 of %n pupils not fluent; %3</source>
        <translation>
            <numerusform>%1: %2 von %n Kind nicht sicher; %3</numerusform>
            <numerusform>%1: %2 von %n Kindern nicht sicher; %3</numerusform>
        </translation>
    </message>
    <message>
        <source>facts fluent</source>
        <translation>sichere Aufgaben</translation>
    </message>
    <message>
        <source>%1 s to %2 s a batch</source>
        <translation>%1 s auf %2 s je Runde</translation>
    </message>
    <message>
        <source>%1 to %2 facts fluent</source>
        <translation>%1 auf %2 sichere Aufgaben</translation>
    </message>
    <message>
        <source>%1 since %2: %3</source>
        <translation>%1 seit %2: %3</translation>
    </message>
    <message>
        <source>Batch times are of check batches only, the first of each day.</source>
        <translation>Die Rundenzeiten sind nur die der Kontrollrunden, der ersten jedes Tages.</translation>
    </message>
    <message>
        <source>Median seconds per batch by week: %1</source>
        <translation>Median der Sekunden je Runde nach Woche: %1</translation>
    </message>
    <message>
        <source>Facts fluent by week: %1</source>
        <translation>Sichere Aufgaben nach Woche: %1</translation>
    </message>
    <message>
        <source>KXB36 practice sheet</source>
        <translation>KXB36-Übungsblatt</translation>
    </message>
    <message>
        <source>Practice sheet: %1</source>
        <translation>Übungsblatt: %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>Facts to practise at home</source>
        <translation>Aufgaben zum Üben zu Hause</translation>
    </message>
    <message>
        <source>The facts not yet known by heart, the most needed first: a few minutes a day, saying each fact and its answer aloud, helps more than a long time once.</source>
        <translation>Die Aufgaben, die noch nicht auswendig sitzen, die wichtigsten zuerst: ein paar Minuten am Tag, jede Aufgabe mit ihrem Ergebnis laut gesagt, helfen mehr als einmal lange.</translation>
    </message>
    <message>
        <source>--pupil and --csv do not go together.</source>
        <translation>--pupil und --csv passen nicht zusammen.</translation>
    </message>
    <message>
        <source>no pupil named &quot;%1&quot; in the logs.</source>
        <translation>kein Kind namens „%1“ in den Protokollen.</translation>
    </message>
    <message>
        <source>--grids goes with --csv, without --facts.</source>
        <translation>--grids gehört zu --csv, ohne --facts.</translation>
    </message>
    <message>
        <source>%1: %2 facts fluent, the group&apos;s median %3</source>
        <translation>%1: %2 Aufgaben sicher, Median der Klasse %3</translation>
    </message>
    <message>
        <source>Never practised</source>
        <translation>Noch nie geübt</translation>
    </message>
    <message numerus="yes">
        <source>%n pupils of the class list have no batch in the files read.</source>
        <translation>
            <numerusform>%n Kind der Klassenliste hat keine Runde in den gelesenen Dateien.</numerusform>
            <numerusform>%n Kinder der Klassenliste haben keine Runde in den gelesenen Dateien.</numerusform>
        </translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>Class list names in several groups</source>
        <translation>Namen der Klassenliste in mehreren Klassen</translation>
    </message>
    <message numerus="yes">
        <source>%n pupils of the class list have no group there, and pupils of that name have practised in more than one group: each is taken as practised. Give their group in the class list to tell them apart.</source>
        <translation>
            <numerusform>%n Kind der Klassenliste steht dort ohne Klasse, und Kinder dieses Namens haben in mehr als einer Klasse geübt: es gilt als geübt. Geben Sie seine Klasse in der Klassenliste an, um sie zu unterscheiden.</numerusform>
            <numerusform>%n Kinder der Klassenliste stehen dort ohne Klasse, und Kinder ihres Namens haben in mehr als einer Klasse geübt: jedes gilt als geübt. Geben Sie ihre Klasse in der Klassenliste an, um sie zu unterscheiden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Klassen</translation>
    </message>
    <message>
        <source>Usage: kxb36-report LOG|FOLDER... [-o FILE] [--csv [--facts | --grids]]
                    [--pupil &quot;SURNAME, FIRST NAME&quot;] [--class-list FILE]
                    [--focused] [--not-practised-since DATE]
                    [--lang LANGUAGE] [-h | --help] [-v | --version]

Makes a progress report of pupils from KXB36 results logs (KXB36Data.txt)
and the facts files beside them (KXB36Facts.txt): a page of every group and
pupil, one pupil&apos;s sheet for their parents, or rows for a spreadsheet. A
folder stands for every log and facts file under it, such as the shared
results folder.

What to write:
  -o, --output FILE  write to FILE, replaced once the report is whole
                     (standard output without it)
      --csv          one row per batch for a spreadsheet, not a page
      --facts        with --csv: one row per answered problem instead
      --grids        with --csv: one row per pupil, operation and fact
                     instead
      --pupil &quot;SURNAME, FIRST NAME&quot;
                     that pupil&apos;s sheet for their parents instead of the
                     page (&quot;SURNAME, FIRST NAME, GROUP&quot;: that group&apos;s only)

Who and what counts:
      --class-list FILE
                     name the pupils of this class list who never
                     practised; without it, kxb36-teacher/kxb36-class-list.txt
                     in a folder named
      --focused      only check batches for the weekly batch times, as
                     when focused practice is on
      --not-practised-since DATE
                     pupils with no practice on or after DATE (YYYY-MM-DD)
                     need attention, rather than those with none in the
                     last 7 days of the files

      --lang LANGUAGE
                     write in LANGUAGE (de, en, es, fr, nl) instead of the
                     computer&apos;s language
  -h, --help         show this text
  -v, --version      show the version and the licence

Exit status: 0 when the report is written, 3 when it is written but a file
or folder could not be read, 1 when nothing could be read or the report
cannot be written, 2 for a wrong option.

Examples:
  kxb36-report room4/KXB36Data.txt library/KXB36Data.txt -o report.html
  kxb36-report /mnt/kxb36 --pupil &quot;Khan, Mia&quot; -o mia.html
  kxb36-report /mnt/kxb36 --csv --facts -o facts.csv

The manual page, man kxb36-report, says more.
</source>
        <translation>Aufruf: kxb36-report DATEI|ORDNER... [-o DATEI] [--csv [--facts | --grids]]
                     [--pupil &quot;NACHNAME, VORNAME&quot;] [--class-list DATEI]
                     [--focused] [--not-practised-since DATUM]
                     [--lang SPRACHE] [-h | --help] [-v | --version]

Macht aus Ergebnisdateien von KXB36 (KXB36Data.txt) und den Aufgabendateien
daneben (KXB36Facts.txt) einen Übungsbericht: eine Seite über jede Klasse und
jedes Kind, das Blatt eines Kindes für die Eltern oder Zeilen für eine
Tabellenkalkulation. Ein Ordner steht für jede Ergebnis- und Aufgabendatei
darin, etwa der gemeinsame Ergebnisordner.

Was geschrieben wird:
  -o, --output DATEI in DATEI schreiben, die ersetzt wird, sobald der Bericht
                     vollständig ist (ohne: auf die Standardausgabe)
      --csv          eine Zeile pro Runde für eine Tabellenkalkulation statt
                     einer Seite
      --facts        mit --csv: stattdessen eine Zeile pro beantworteter
                     Aufgabe
      --grids        mit --csv: stattdessen eine Zeile je Kind, Rechenart und
                     Aufgabe
      --pupil &quot;NACHNAME, VORNAME&quot;
                     statt der Seite das Blatt dieses Kindes für die Eltern
                     („NACHNAME, VORNAME, KLASSE“: nur das dieser Klasse)

Wer und was zählt:
      --class-list DATEI
                     die Kinder dieser Klassenliste nennen, die nie geübt
                     haben; ohne sie gilt kxb36-teacher/kxb36-class-list.txt
                     in einem genannten Ordner
      --focused      für die Rundenzeiten je Woche nur Kontrollrunden nehmen,
                     wie bei gezieltem Üben
      --not-practised-since DATUM
                     Kinder ohne Übung am DATUM (JJJJ-MM-TT) oder danach
                     brauchen Aufmerksamkeit, statt derer ohne Übung in den
                     letzten 7 Tagen der Dateien

      --lang SPRACHE
                     in SPRACHE (de, en, es, fr, nl) schreiben statt in der
                     Sprache des Computers
  -h, --help         diesen Text zeigen
  -v, --version      die Version und die Lizenz zeigen

Rückgabewert: 0, wenn der Bericht geschrieben ist, 3, wenn er geschrieben ist,
aber eine Datei oder ein Ordner nicht gelesen werden konnte, 1, wenn nichts
gelesen oder der Bericht nicht geschrieben werden kann, 2 bei einer falschen
Option.

Beispiele:
  kxb36-report room4/KXB36Data.txt library/KXB36Data.txt -o report.html
  kxb36-report /mnt/kxb36 --pupil &quot;Khan, Mia&quot; -o mia.html
  kxb36-report /mnt/kxb36 --csv --facts -o facts.csv

Die Handbuchseite, man kxb36-report, sagt mehr.
</translation>
    </message>
</context>
<context>
    <name>ResultsLog</name>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Ungültiger Dateiname</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zu viele offene Dateien</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Zugriff auf die Datei verweigert</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Ein-/Ausgabefehler %1</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Keine normale Datei</translation>
    </message>
    <message>
        <source>%1 is a link</source>
        <translation>%1 ist eine Verknüpfung (ein Link)</translation>
    </message>
    <message>
        <source>%1 has another name too (a hard link)</source>
        <translation>%1 hat noch einen zweiten Namen (einen harten Link)</translation>
    </message>
</context>
<context>
    <name>ScoreWindow</name>
    <message>
        <source>Addition Scores</source>
        <translation>Plus-Ergebnisse</translation>
    </message>
    <message>
        <source>Recent addition scores</source>
        <translation>Neueste Plus-Ergebnisse</translation>
    </message>
    <message>
        <source>Multiplication Scores</source>
        <translation>Mal-Ergebnisse</translation>
    </message>
    <message>
        <source>Recent multiplication scores</source>
        <translation>Neueste Mal-Ergebnisse</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Inits</source>
        <translation>Wer</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Klasse</translation>
    </message>
</context>
<context>
    <name>TeacherFiles</name>
    <message>
        <source>owned by %1, in the shared folder, where every pupil account can write: a teacher&apos;s file is read only from %2</source>
        <translation>gehört dem Konto %1 und liegt im gemeinsamen Ordner, in den jedes Schülerkonto schreiben kann: Dateien der Lehrkraft werden nur aus %2 gelesen</translation>
    </message>
    <message>
        <source>%1 can be written by every account</source>
        <translation>%1 kann von jedem Konto geändert werden</translation>
    </message>
    <message>
        <source>%1 can be written by the group %2, a group of the shared folder</source>
        <translation>%1 kann von der Gruppe %2 geändert werden, einer Gruppe des gemeinsamen Ordners</translation>
    </message>
    <message>
        <source>%1 can be written by the account %2 (an ACL entry)</source>
        <translation>%1 kann vom Konto %2 geändert werden (ein ACL-Eintrag)</translation>
    </message>
    <message>
        <source>%1 can be written by the group %2 (an ACL entry)</source>
        <translation>%1 kann von der Gruppe %2 geändert werden (ein ACL-Eintrag)</translation>
    </message>
    <message>
        <source>%1 can be written by %2</source>
        <translation>%1 kann von %2 geändert werden</translation>
    </message>
    <message>
        <source>%1 is owned by %2, not by an administrator or the shared folder&apos;s owner</source>
        <translation>%1 gehört dem Konto %2, nicht einem Administrator oder dem Besitzer des gemeinsamen Ordners</translation>
    </message>
    <message>
        <source>%1 is owned by %2, who may not write in %3</source>
        <translation>%1 gehört dem Konto %2, das nicht in %3 schreiben darf</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <source>who may write %1 cannot be told</source>
        <translation>wer %1 ändern darf, lässt sich nicht feststellen</translation>
    </message>
    <message>
        <source>%1 is not text</source>
        <translation>%1 ist kein Text</translation>
    </message>
    <message>
        <source>%1 is larger than %2 KB</source>
        <translation>%1 ist größer als %2 KB</translation>
    </message>
</context>
</TS>
