<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>HelpWindow</name>
    <message>
        <source>KXB36 Help</source>
        <translation>KXB36 Hilfe</translation>
    </message>
</context>
<context>
    <name>LogRecord</name>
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
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Information</source>
        <translation>Hinweis</translation>
    </message>
</context>
<context>
    <name>PupilDialog</name>
    <message>
        <source>Jan</source>
        <translation>Jan</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>Feb</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>März</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>Apr</translation>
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
        <translation>Aug</translation>
    </message>
    <message>
        <source>Sept</source>
        <translation>Sept</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>Okt</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>Nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Dez</translation>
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
    <name>main</name>
    <message>
        <source>Speak LANGUAGE (de, en, es, fr, nl) instead of the desktop&apos;s language.</source>
        <translation>Die Sprache LANGUAGE (de, en, es, fr, nl) statt der Sprache des Desktops verwenden.</translation>
    </message>
</context>
</TS>
