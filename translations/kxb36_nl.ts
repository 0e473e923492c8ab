<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>HelpWindow</name>
    <message>
        <source>KXB36 Help</source>
        <translation>KXB36-help</translation>
    </message>
</context>
<context>
    <name>LogRecord</name>
    <message>
        <source>January</source>
        <translation>januari</translation>
    </message>
    <message>
        <source>February</source>
        <translation>februari</translation>
    </message>
    <message>
        <source>March</source>
        <translation>maart</translation>
    </message>
    <message>
        <source>April</source>
        <translation>april</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mei</translation>
    </message>
    <message>
        <source>June</source>
        <translation>juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>augustus</translation>
    </message>
    <message>
        <source>September</source>
        <translation>september</translation>
    </message>
    <message>
        <source>October</source>
        <translation>oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>november</translation>
    </message>
    <message>
        <source>December</source>
        <translation>december</translation>
    </message>
    <message>
        <source>Please contact program author: Error 040919a</source>
        <translation>Neem contact op met de maker van het programma: fout 040919a</translation>
    </message>
    <message>
        <source>The computer thinks the date is %1 %2, and that the time is %3:%4.

If this is wrong by more than an hour, please stop the program and reset the system clock if you are allowed to do so. Otherwise, please advise an administrator. You can use the program, but the data will be logged with incorrect dates or times.</source>
        <translation>De computer denkt dat het vandaag %2 %1 is, en dat het %3:%4 uur is.

Als dat meer dan een uur verkeerd is, stop dan het programma en zet de klok van de computer goed als je dat mag. Vertel het anders aan wie de computer beheert. Je kunt het programma gebruiken, maar je resultaten worden dan met een verkeerde datum of tijd bewaard.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>It would be better to finish the set first.
Finish set?</source>
        <translation>Het is beter om eerst de reeks af te maken.
Reeks afmaken?</translation>
    </message>
    <message>
        <source>Months since birth: %1</source>
        <translation>Maanden sinds verjaardag: %1</translation>
    </message>
    <message>
        <source>Click &quot;Change User&quot; button</source>
        <translation>Klik op &quot;Ander kind&quot;</translation>
    </message>
    <message>
        <source>The times of each problem could not be kept in %1: %2.</source>
        <translation>De tijden van elke som konden niet worden bewaard in %1: %2.</translation>
    </message>
    <message>
        <source>The program was supplied with a help file. That seems
to be missing from your machine. Reinstall, if you want the help. If you
don&apos;t have the install file, go to the author&apos;s website for a new copy.
You can learn the location of the website via the copyright button</source>
        <translation>Bij het programma hoort een helpbestand. Dat lijkt
op deze computer te ontbreken. Installeer opnieuw als je de help wilt. Als je
het installatiebestand niet hebt, haal dan een nieuwe kopie van de website van de maker.
Het adres van de website vind je via de copyrightknop</translation>
    </message>
    <message>
        <source>Nine times anything is &quot;easy&quot;....
The first digit is always one less than the number you are multiplying by,
   e.g. 9x6 is fifty something.
The second is whatever you add to the first to make 9....
    9x6=54,  9x7= 63,  9x8=72
But! You have to KNOW them... but being able
                   to work them out should be a start!</source>
        <translation>Negen keer iets is &quot;makkelijk&quot;....
Het eerste cijfer is altijd één minder dan het getal waarmee je keer doet,
   bijv. 9x6 is vijftig-nog-wat.
Het tweede is wat je bij het eerste optelt om 9 te krijgen....
    9x6=54,  9x7= 63,  9x8=72
Maar! Je moet ze UIT JE HOOFD kennen... maar ze kunnen
                   uitrekenen is al een goed begin!</translation>
    </message>
    <message>
        <source>KXB36 drills the addition and multiplication facts from 0 + 0 to 9 x 9, twenty problems to a batch.</source>
        <translation>KXB36 oefent de plus- en keersommen van 0 + 0 tot 9 x 9, twintig sommen per reeks.</translation>
    </message>
    <message>
        <source>Version of %1.</source>
        <translation>Versie van %1.</translation>
    </message>
    <message>
        <source>Free software: you may share and change it under the GNU General Public License, version 3 or later (GPL-3.0-or-later). It comes without any warranty.</source>
        <translation>Vrije software: je mag het delen en veranderen volgens de GNU General Public License, versie 3 of later (GPL-3.0-or-later). Zonder enige garantie.</translation>
    </message>
    <message>
        <source>Every finished batch is added as one line to the results log:</source>
        <translation>Elke afgemaakte reeks komt als één regel in het resultatenbestand:</translation>
    </message>
    <message>
        <source>You can fax me on</source>
        <translation>U kunt mij faxen op</translation>
    </message>
    <message>
        <source>       no number: please report a problem to your teacher,</source>
        <translation>       geen nummer: vertel een probleem aan je juf of meester,</translation>
    </message>
    <message>
        <source>       who will pass it on to whoever looks after this computer.</source>
        <translation>       die het doorgeeft aan wie deze computer beheert.</translation>
    </message>
    <message>
        <source>  Now........

  Click &quot;Go&quot; for another batch... Maybe you can get a better score,
 
   - - - or - - - 

  Click &quot;Change User&quot; to prevent someone else&apos;s typing being blamed
  on you!</source>
        <translation>  En nu........

  Klik op &quot;Start&quot; voor nog een reeks... Misschien ben je nu sneller,
 
   - - - of - - - 

  Klik op &quot;Ander kind&quot;, zodat niemand anders onder jouw naam
  typt!</translation>
    </message>
    <message>
        <source>&amp;Go!</source>
        <translation>&amp;Start!</translation>
    </message>
    <message>
        <source>&lt;&lt;--- Click to start test.</source>
        <translation>&lt;&lt;--- Klik om te beginnen.</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>S&amp;toppen</translation>
    </message>
    <message>
        <source>9&amp;s</source>
        <translation>&amp;9</translation>
    </message>
    <message>
        <source>Change User</source>
        <translation>Ander kind</translation>
    </message>
    <message>
        <source>&amp;Addition</source>
        <translation>&amp;Plus</translation>
    </message>
    <message>
        <source>&amp;Multiplication</source>
        <translation>&amp;Keer</translation>
    </message>
    <message>
        <source>KXB36, version %1 (Uses PN23vok ver. %2 and PN21vok ver. %3)</source>
        <translation>KXB36, versie %1 (gebruikt PN23vok versie %2 en PN21vok versie %3)</translation>
    </message>
    <message>
        <source>&lt;&lt;--- Click to start exercise.</source>
        <translation>&lt;&lt;--- Klik om te beginnen.</translation>
    </message>
    <message>
        <source>There is no penalty for mistakes.</source>
        <translation>Fouten maken geeft niet.</translation>
    </message>
    <message>
        <source>times</source>
        <translation>keer</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>plus</translation>
    </message>
    <message numerus="yes">
        <source>It took %n seconds to answer the questions.</source>
        <translation>
            <numerusform>Je had %n seconde nodig voor de sommen.</numerusform>
            <numerusform>Je had %n seconden nodig voor de sommen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do not close if you just want to give someone else a turn.
Close program?</source>
        <translation>Niet afsluiten als je alleen een ander kind een beurt wilt geven.
Programma afsluiten?</translation>
    </message>
    <message>
        <source>If you want to give someone else a turn,
or if you are leaving computer,
click on Change User.</source>
        <translation>Als je een ander kind een beurt wilt geven
of als je weggaat van de computer,
klik dan op &quot;Ander kind&quot;.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
</context>
<context>
    <name>PupilDialog</name>
    <message>
        <source>Jan</source>
        <translation>jan</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>feb</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>mrt</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>apr</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mei</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>jun</translation>
    </message>
    <message>
        <source>July</source>
        <translation>jul</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>aug</translation>
    </message>
    <message>
        <source>Sept</source>
        <translation>sep</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>okt</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>dec</translation>
    </message>
    <message>
        <source>Your first name:</source>
        <translation>Je voornaam:</translation>
    </message>
    <message>
        <source>Your surname (e.g.  Smith)</source>
        <translation>Je achternaam (bijv.  de Vries)</translation>
    </message>
    <message>
        <source>What group are you in? (e.g. 6 for &quot;year 6&quot;)</source>
        <translation>In welke groep zit je? (bijv. 6)</translation>
    </message>
    <message>
        <source>What day of the month is your birthday? (Number)</source>
        <translation>Op welke dag van de maand ben je jarig? (getal)</translation>
    </message>
    <message>
        <source>(The birthday information is to allow the machine to work</source>
        <translation>(Met je verjaardag kan de computer je leeftijd</translation>
    </message>
    <message>
        <source>out your age to the nearest month)</source>
        <translation>tot op de maand uitrekenen.)</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Verjaardag</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Leeftijd</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Anders</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Klaar</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>S&amp;toppen</translation>
    </message>
</context>
<context>
    <name>ResultsLog</name>
    <message>
        <source>File not found</source>
        <translation>Bestand niet gevonden</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Ongeldige bestandsnaam</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Te veel open bestanden</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Toegang tot bestand geweigerd</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>In-/uitvoerfout %1</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Geen gewoon bestand</translation>
    </message>
</context>
<context>
    <name>ScoreWindow</name>
    <message>
        <source>Score</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Inits</source>
        <translation>Wie</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groep</translation>
    </message>
    <message>
        <source>Addition Scores</source>
        <translation>Tijden plussommen</translation>
    </message>
    <message>
        <source>Recent addition scores</source>
        <translation>Laatste tijden plussommen</translation>
    </message>
    <message>
        <source>Multiplication Scores</source>
        <translation>Tijden keersommen</translation>
    </message>
    <message>
        <source>Recent multiplication scores</source>
        <translation>Laatste tijden keersommen</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Speak LANGUAGE (de, en, es, fr, nl) instead of the desktop&apos;s language.</source>
        <translation>De taal LANGUAGE (de, en, es, fr, nl) gebruiken in plaats van die van het bureaublad.</translation>
    </message>
</context>
</TS>
