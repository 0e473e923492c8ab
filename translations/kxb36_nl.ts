<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>ClassList</name>
    <message>
        <source>surname or first name missing</source>
        <translation>achternaam of voornaam ontbreekt</translation>
    </message>
    <message>
        <source>a name or group longer than %1 characters</source>
        <translation>een naam of groep van meer dan %1 tekens</translation>
    </message>
    <message>
        <source>%1 is larger than 1 MB</source>
        <translation>%1 is groter dan 1 MB</translation>
    </message>
</context>
<context>
    <name>ClockWarning</name>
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
    <name>ComputerLog</name>
    <message>
        <source>The shared results folder %1 cannot be reached (%2).
Results are kept on this computer, in %3, for now. Please tell your teacher.</source>
        <translation>De gedeelde map met resultaten %1 is niet bereikbaar (%2).
De resultaten worden voorlopig op deze computer bewaard, in %3. Vertel het aan je juf of meester.</translation>
    </message>
</context>
<context>
    <name>FactRecord</name>
    <message>
        <source>%1 fields instead of 12 (a &quot;^&quot; typed into a name?)</source>
        <translation>%1 velden in plaats van 12 (een &quot;^&quot; in een naam getypt?)</translation>
    </message>
    <message>
        <source>field 6, the operation, is neither A nor M</source>
        <translation>veld 6, de bewerking, is geen A en geen M</translation>
    </message>
    <message>
        <source>field 7, the row, is not a number from 1 to 20</source>
        <translation>veld 7, de rij, is geen getal van 1 tot 20</translation>
    </message>
    <message>
        <source>field 8, the left operand, is not a digit</source>
        <translation>veld 8, het linkergetal, is geen cijfer</translation>
    </message>
    <message>
        <source>field 9, the right operand, is not a digit</source>
        <translation>veld 9, het rechtergetal, is geen cijfer</translation>
    </message>
    <message>
        <source>field 10, the milliseconds, is not a number from 0 to %1</source>
        <translation>veld 10, de milliseconden, is geen getal van 0 tot %1</translation>
    </message>
    <message>
        <source>field 11, the wrong tries, is not a number from 0 to %1</source>
        <translation>veld 11, de foute pogingen, is geen getal van 0 tot %1</translation>
    </message>
    <message>
        <source>field 12, how the row was passed, is neither R nor P</source>
        <translation>veld 12, hoe de rij is afgerond, is geen R en geen P</translation>
    </message>
    <message numerus="yes">
        <source>%n fields instead of 12</source>
        <translation>
            <numerusform>%n veld in plaats van 12</numerusform>
            <numerusform>%n velden in plaats van 12</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>KXB36 Help</source>
        <translation>KXB36-help</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>unknown language &quot;%1&quot;; the languages are %2.</source>
        <translation>onbekende taal &quot;%1&quot;; de talen zijn %2.</translation>
    </message>
</context>
<context>
    <name>LineCodec</name>
    <message>
        <source>empty line</source>
        <translation>lege regel</translation>
    </message>
    <message>
        <source>byte 0x%1 is not text</source>
        <translation>byte 0x%1 is geen tekst</translation>
    </message>
    <message>
        <source>field 1, the date, is not a whole number of days</source>
        <translation>veld 1, de datum, is geen heel aantal dagen</translation>
    </message>
    <message>
        <source>field 2, the time of day, is not a number from 0 to 999</source>
        <translation>veld 2, het tijdstip, is geen getal van 0 tot 999</translation>
    </message>
</context>
<context>
    <name>LogRecord</name>
    <message>
        <source>%1 fields instead of 9 (a &quot;^&quot; typed into a name?)</source>
        <translation>%1 velden in plaats van 9 (een &quot;^&quot; in een naam getypt?)</translation>
    </message>
    <message>
        <source>field 8, the operation, is neither A nor M</source>
        <translation>veld 8, de bewerking, is geen A en geen M</translation>
    </message>
    <message>
        <source>field 9, the seconds, is not a number from 0 to %1</source>
        <translation>veld 9, de seconden, is geen getal van 0 tot %1</translation>
    </message>
    <message numerus="yes">
        <source>%n fields instead of 9</source>
        <translation>
            <numerusform>%n veld in plaats van 9</numerusform>
            <numerusform>%n velden in plaats van 9</numerusform>
        </translation>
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
    <message>
        <source>x</source>
        <comment>the multiplication sign, as this language&apos;s schools write it</comment>
        <translation>×</translation>
    </message>
    <message>
        <source>Your own practice. No penalty for mistakes.</source>
        <translation>Je eigen oefening. Fouten maken geeft niet.</translation>
    </message>
    <message>
        <source>You now know %1 of the 100 multiplication facts by heart.</source>
        <translation>Je kent nu %1 van de 100 keersommen uit je hoofd.</translation>
    </message>
    <message>
        <source>You now know %1 of the 100 addition facts by heart.</source>
        <translation>Je kent nu %1 van de 100 plussommen uit je hoofd.</translation>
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
    <name>ProgressReport</name>
    <message>
        <source>No results log was found.

This computer names no shared results folder (in %1), and %2 does not exist yet: it is made when a pupil finishes a batch on this computer.</source>
        <translation>Er is geen resultatenbestand gevonden.

Deze computer noemt geen gedeelde map met resultaten (in %1), en %2 bestaat nog niet: het wordt gemaakt zodra een leerling op deze computer een reeks afmaakt.</translation>
    </message>
    <message>
        <source>KXB36 progress report</source>
        <translation>KXB36 voortgangsverslag</translation>
    </message>
    <message>
        <source>Making the progress report from %1 ...</source>
        <translation>Het voortgangsverslag van %1 wordt gemaakt ...</translation>
    </message>
    <message>
        <source>The report program %1 could not be started: %2</source>
        <translation>Het verslagprogramma %1 kon niet worden gestart: %2</translation>
    </message>
    <message>
        <source>kxb36-report stopped before the page was written.</source>
        <translation>kxb36-report stopte voordat de pagina geschreven was.</translation>
    </message>
    <message>
        <source>kxb36-report ended with status %1.</source>
        <translation>kxb36-report eindigde met status %1.</translation>
    </message>
    <message>
        <source>The progress report of %1 could not be made:

%2</source>
        <translation>Het voortgangsverslag van %1 kon niet worden gemaakt:

%2</translation>
    </message>
    <message>
        <source>The progress report was written to %1, but no web browser could be started to show it.</source>
        <translation>Het voortgangsverslag is geschreven naar %1, maar er kon geen webbrowser worden gestart om het te tonen.</translation>
    </message>
</context>
<context>
    <name>PupilDialog</name>
    <message>
        <source>Jan</source>
        <translation>jan.</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>feb.</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>mrt.</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>apr.</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mei</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>jun.</translation>
    </message>
    <message>
        <source>July</source>
        <translation>jul.</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>aug.</translation>
    </message>
    <message>
        <source>Sept</source>
        <translation>sep.</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>okt.</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>nov.</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>dec.</translation>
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
    <name>Report</name>
    <message>
        <source>seconds</source>
        <translation>seconden</translation>
    </message>
    <message>
        <source>%1 s guide</source>
        <translation>richtlijn %1 s</translation>
    </message>
    <message>
        <source>(no name given)</source>
        <translation>(geen naam opgegeven)</translation>
    </message>
    <message>
        <source>passed over</source>
        <translation>overgeslagen</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>latest batch of %1 over %2 s: %3 s</source>
        <translation>laatste reeks (%1) boven %2 s: %3 s</translation>
    </message>
    <message>
        <source>latest %1 batches of %2 over %3 s: %4 s</source>
        <translation>laatste %1 reeksen (%2) boven %3 s: %4 s</translation>
    </message>
    <message>
        <source>%1 facts over %2 s: %3</source>
        <translation>sommen (%1) boven %2 s: %3</translation>
    </message>
    <message>
        <source>no practice since %1</source>
        <translation>niet geoefend sinds %1</translation>
    </message>
    <message>
        <source>no practice on or after %1</source>
        <translation>niet geoefend op of na %1</translation>
    </message>
    <message>
        <source>no practice in the last %1 days of the files, %2 to %3</source>
        <translation>niet geoefend in de laatste %1 dagen van de bestanden, %2 tot en met %3</translation>
    </message>
    <message>
        <source>A pupil is listed whose latest %1 batches of an operation all took over %2 seconds, who has facts with a recent time over %3 seconds, or with %4.</source>
        <translation>Een kind staat hier als zijn laatste %1 reeksen van een bewerking allemaal langer dan %2 seconden duurden, als het sommen heeft met een recente tijd boven %3 seconden, of bij: %4.</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>Heeft aandacht nodig</translation>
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
        <translation>Waarom</translation>
    </message>
    <message>
        <source>No facts file was given, so there are no times per fact. The program writes one, %1, beside each log: per-fact times start with the first facts file.</source>
        <translation>Er is geen sommenbestand opgegeven, dus er zijn geen tijden per som. Het programma schrijft er een, %1, naast elk resultatenbestand: de tijden per som beginnen bij het eerste sommenbestand.</translation>
    </message>
    <message>
        <source>A fact&apos;s time is the median of its last %1 answers, where a fact passed over counts as slower than any answer; a line found more than once counts once. The fluency guide is about %2 seconds a fact.</source>
        <translation>De tijd van een som is de mediaan van de laatste %1 antwoorden; een overgeslagen som telt als langzamer dan elk antwoord, en een regel die vaker voorkomt telt één keer. De richtlijn is ongeveer %2 seconden per som.</translation>
    </message>
    <message>
        <source>Hardest facts</source>
        <translation>Moeilijkste sommen</translation>
    </message>
    <message>
        <source>The group&apos;s %1 facts</source>
        <translation>Sommen van de groep (%1)</translation>
    </message>
    <message>
        <source>Slowest facts</source>
        <translation>Langzaamste sommen</translation>
    </message>
    <message>
        <source>Passed over, %1 to %2</source>
        <translation>Overgeslagen, %1 tot en met %2</translation>
    </message>
    <message>
        <source>None.</source>
        <translation>Geen.</translation>
    </message>
    <message>
        <source>%1, last on %2</source>
        <translation>%1, laatst op %2</translation>
    </message>
    <message>
        <source>Addition: recent seconds per fact</source>
        <translation>Plus: recente seconden per som</translation>
    </message>
    <message>
        <source>Multiplication: recent seconds per fact</source>
        <translation>Keer: recente seconden per som</translation>
    </message>
    <message>
        <source>Recent seconds per %1 fact of %2</source>
        <translation>Recente seconden per som (%1) van %2</translation>
    </message>
    <message>
        <source>, median of %1</source>
        <translation>, mediaan van %1</translation>
    </message>
    <message>
        <source>, %1 passed over</source>
        <translation>, %1 overgeslagen</translation>
    </message>
    <message>
        <source>no results log (%1) or facts file (%2) found in %3</source>
        <translation>geen resultatenbestand (%1) of sommenbestand (%2) gevonden in %3</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>het is een map, geen bestand</translation>
    </message>
    <message>
        <source>it is a pipe, not a file</source>
        <translation>het is een pipe, geen bestand</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>het is een apparaat, geen bestand</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>het is geen gewoon bestand</translation>
    </message>
    <message>
        <source>a byte that is not text</source>
        <translation>een byte die geen tekst is</translation>
    </message>
    <message>
        <source>fewer than 12 fields</source>
        <translation>minder dan 12 velden</translation>
    </message>
    <message>
        <source>more than 12 fields</source>
        <translation>meer dan 12 velden</translation>
    </message>
    <message>
        <source>fewer than 9 fields</source>
        <translation>minder dan 9 velden</translation>
    </message>
    <message>
        <source>more than 9 fields</source>
        <translation>meer dan 9 velden</translation>
    </message>
    <message>
        <source>longer than %1 bytes</source>
        <translation>langer dan %1 bytes</translation>
    </message>
    <message>
        <source>last line has no line end and may be cut short</source>
        <translation>de laatste regel heeft geen regeleinde en is misschien afgebroken</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>kan %1 niet lezen: %2</translation>
    </message>
    <message>
        <source>%1 line %2: %3</source>
        <translation>%1 regel %2: %3</translation>
    </message>
    <message>
        <source>%1 lines %2-%3: %4</source>
        <translation>%1 regels %2-%3: %4</translation>
    </message>
    <message>
        <source>Try --help.</source>
        <translation>Zie --help.</translation>
    </message>
    <message>
        <source>no log given.</source>
        <translation>geen resultatenbestand opgegeven.</translation>
    </message>
    <message>
        <source>more than one output file given.</source>
        <translation>meer dan één uitvoerbestand opgegeven.</translation>
    </message>
    <message>
        <source>--facts goes with --csv.</source>
        <translation>--facts hoort bij --csv.</translation>
    </message>
    <message>
        <source>--not-practised-since needs a date such as 2026-12-14, not &quot;%1&quot;.</source>
        <translation>--not-practised-since heeft een datum nodig zoals 2026-12-14, niet &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>de standaarduitvoer</translation>
    </message>
    <message>
        <source>cannot write %1: it is the log %2</source>
        <translation>kan %1 niet schrijven: het is het resultatenbestand %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>kan %1 niet schrijven: %2</translation>
    </message>
    <message>
        <source>passed over %1</source>
        <translation>overgeslagen: %1</translation>
    </message>
    <message>
        <source>cannot write the report: %1</source>
        <translation>kan het verslag niet schrijven: %1</translation>
    </message>
    <message>
        <source>No group given</source>
        <translation>Geen groep opgegeven</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Groep %1</translation>
    </message>
    <message>
        <source>no batch</source>
        <translation>geen reeks</translation>
    </message>
    <message>
        <source>Best, median and latest are seconds per batch of twenty problems.</source>
        <translation>Beste, mediaan en laatste zijn seconden per reeks van twintig sommen.</translation>
    </message>
    <message>
        <source>Surname</source>
        <translation>Achternaam</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Voornaam</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Keer</translation>
    </message>
    <message>
        <source>Batches</source>
        <translation>Reeksen</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Beste</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Mediaan</translation>
    </message>
    <message>
        <source>Latest</source>
        <translation>Laatste</translation>
    </message>
    <message>
        <source>Last batch</source>
        <translation>Laatste reeks op</translation>
    </message>
    <message>
        <source>no results log</source>
        <translation>geen resultatenbestand</translation>
    </message>
    <message>
        <source>Quit records (999 seconds) are not batches and are not counted.</source>
        <translation>Stopregels (999 seconden) zijn geen reeksen en tellen niet mee.</translation>
    </message>
    <message>
        <source>Fluency guide: twenty problems at about 3 seconds each make a batch of about %1 seconds. The dotted green line in each chart marks %1 seconds.</source>
        <translation>Richtlijn: twintig sommen van elk ongeveer 3 seconden maken een reeks van ongeveer %1 seconden. De groene stippellijn in elke grafiek staat op %1 seconden.</translation>
    </message>
    <message>
        <source>Lines passed over</source>
        <translation>Overgeslagen regels</translation>
    </message>
    <message>
        <source>None: every line was read.</source>
        <translation>Geen: elke regel is gelezen.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Regel</translation>
    </message>
    <message>
        <source>KXB36 practice report</source>
        <translation>KXB36 oefenverslag</translation>
    </message>
    <message>
        <source>Practice report</source>
        <translation>Oefenverslag</translation>
    </message>
    <message>
        <source>addition</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>multiplication</source>
        <translation>keer</translation>
    </message>
    <message>
        <source>Clocks to check</source>
        <translation>Klokken om na te kijken</translation>
    </message>
    <message>
        <source>Some lines are dated after today, %1: the computer that wrote them had a wrong date. They count with the date they have, but they do not decide who has practised lately. Set the clock of the computer each file comes from.</source>
        <translation>Sommige regels hebben een datum na vandaag, %1: de computer die ze schreef had een verkeerde datum. Ze tellen mee met de datum die ze hebben, maar bepalen niet wie de laatste tijd geoefend heeft. Zet de klok goed van de computer waar elk bestand vandaan komt.</translation>
    </message>
    <message>
        <source>Lines dated after today</source>
        <translation>Regels met een datum na vandaag</translation>
    </message>
    <message>
        <source>Latest date</source>
        <translation>Laatste datum</translation>
    </message>
    <message numerus="yes">
        <source>check the clock of the computer that wrote %1: %n lines dated after today (%2), the latest %3</source>
        <translation>
            <numerusform>kijk de klok na van de computer die %1 schreef: %n regel met een datum na vandaag (%2), van %3</numerusform>
            <numerusform>kijk de klok na van de computer die %1 schreef: %n regels met een datum na vandaag (%2), de laatste van %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>en nog %n</numerusform>
            <numerusform>en nog %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Times per fact from %1: %n fact lines read, %2 to %3. Per-fact times start with the first facts file, on %2; batches before it have none.</source>
        <translation>
            <numerusform>Tijden per som uit %1: %n somregel gelezen, %2 tot en met %3. De tijden per som beginnen bij het eerste sommenbestand, op %2; reeksen daarvoor hebben er geen.</numerusform>
            <numerusform>Tijden per som uit %1: %n somregels gelezen, %2 tot en met %3. De tijden per som beginnen bij het eerste sommenbestand, op %2; reeksen daarvoor hebben er geen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Times per fact from %1: %n fact lines read.</source>
        <translation>
            <numerusform>Tijden per som uit %1: %n somregel gelezen.</numerusform>
            <numerusform>Tijden per som uit %1: %n somregels gelezen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2, %3 of %n pupils over %4 s</source>
        <translation>
            <numerusform>%1: %2, %3 van %n kind boven %4 s</numerusform>
            <numerusform>%1: %2, %3 van %n kinderen boven %4 s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The group&apos;s %1 facts: median seconds of %n pupils</source>
        <translation>
            <numerusform>Sommen van de groep (%1): mediaan van de seconden van %n kind</numerusform>
            <numerusform>Sommen van de groep (%1): mediaan van de seconden van %n kinderen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Each cell: the median of the recent seconds of the %n pupils with %1 facts</source>
        <translation>
            <numerusform>Elk vak: de recente seconden van het enige kind met sommen (%1)</numerusform>
            <numerusform>Elk vak: de mediaan van de recente seconden van de %n kinderen met sommen (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n more lines not listed: %2</source>
        <translation>
            <numerusform>%1: nog %n regel niet vermeld: %2</numerusform>
            <numerusform>%1: nog %n regels niet vermeld: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n finished batches</source>
        <translation>
            <numerusform>%n afgemaakte reeks</numerusform>
            <numerusform>%n afgemaakte reeksen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>by %n pupils</source>
        <translation>
            <numerusform>van %n kind</numerusform>
            <numerusform>van %n kinderen</numerusform>
        </translation>
    </message>
    <message>
        <source>From %1: %2 %3, %4 to %5.</source>
        <translation>Uit %1: %2 %3, %4 tot en met %5.</translation>
    </message>
    <message>
        <source>From %1: %2 %3.</source>
        <translation>Uit %1: %2 %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines that another log holds as often are not counted again.</source>
        <translation>
            <numerusform>%n regel die een ander resultatenbestand even vaak bevat, wordt niet nog eens geteld.</numerusform>
            <numerusform>%n regels die een ander resultatenbestand even vaak bevat, worden niet nog eens geteld.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines could not be read as results and count nowhere.</source>
        <translation>
            <numerusform>%n regel kon niet als resultaat gelezen worden en telt nergens mee.</numerusform>
            <numerusform>%n regels konden niet als resultaten gelezen worden en tellen nergens mee.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more</source>
        <translation>
            <numerusform>nog %n</numerusform>
            <numerusform>nog %n</numerusform>
        </translation>
    </message>
    <message>
        <source>facts of a batch that none of the logs read holds</source>
        <translation>sommen van een reeks die in geen van de gelezen resultatenbestanden staat</translation>
    </message>
    <message>
        <source>Files and folders not read</source>
        <translation>Niet gelezen bestanden en mappen</translation>
    </message>
    <message numerus="yes">
        <source>%n files or folders could not be read: what they hold is missing from this report.</source>
        <translation>
            <numerusform>%n bestand of map kon niet gelezen worden: wat erin staat, ontbreekt in dit verslag.</numerusform>
            <numerusform>%n bestanden of mappen konden niet gelezen worden: wat erin staat, ontbreekt in dit verslag.</numerusform>
        </translation>
    </message>
    <message>
        <source>File or folder</source>
        <translation>Bestand of map</translation>
    </message>
    <message>
        <source>Fluent: %1 of 100 facts, framed with a ✓. An empty cell: not yet seen; the others are being learnt.</source>
        <translation>Vlot: %1 van de 100 sommen, omkaderd met een ✓. Een leeg vak: nog niet gezien; de andere worden nog geleerd.</translation>
    </message>
    <message numerus="yes">
        <source>%1: latest %n batches over %2 s</source>
        <translation>
            <numerusform>%1: laatste reeks boven %2 s</numerusform>
            <numerusform>%1: laatste %n reeksen boven %2 s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n facts over %1 s</source>
        <translation>
            <numerusform>%n som boven %1 s</numerusform>
            <numerusform>%n sommen boven %1 s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>not practised for %n days</source>
        <translation>
            <numerusform>%n dag niet geoefend</numerusform>
            <numerusform>%n dagen niet geoefend</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: median %2 of 100 facts fluent (middle half %3 to %4, all %5 to %6); at the end of the first week, %7: %8, so %9 since.</source>
        <translation>%1: mediaan %2 van de 100 sommen vlot (middelste helft %3 tot %4, allen %5 tot %6); aan het eind van de eerste week, %7: %8, dus %9 sindsdien.</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhoud</translation>
    </message>
    <message>
        <source>every pupil</source>
        <translation>elk kind</translation>
    </message>
    <message>
        <source>A fact is fluent as focused practice takes it: its last answer in each order right at the first try within %1 s, and its first answer of the day so on at least two of the last three days it was practised. 7 × 8 and 8 × 7 are two of the 100 facts.</source>
        <translation>Een som is vlot zoals gericht oefenen het neemt: het laatste antwoord in elke volgorde in één keer goed binnen %1 s, en het eerste antwoord van de dag net zo op minstens twee van de laatste drie dagen dat de som geoefend werd. 7 × 8 en 8 × 7 zijn twee van de 100 sommen.</translation>
    </message>
    <message>
        <source>%1: overview</source>
        <translation>%1: overzicht</translation>
    </message>
    <message numerus="yes">
        <source>%n pupils</source>
        <translation>
            <numerusform>%n kind</numerusform>
            <numerusform>%n kinderen</numerusform>
        </translation>
    </message>
    <message>
        <source>Ranked by need: the pupils with the most reasons first, then those with the fewest facts fluent.</source>
        <translation>Gerangschikt naar behoefte: eerst de kinderen met de meeste redenen, dan die met de minste vlotte sommen.</translation>
    </message>
    <message>
        <source>Fluent +</source>
        <translation>Vlot +</translation>
    </message>
    <message>
        <source>Fluent ×</source>
        <translation>Vlot ×</translation>
    </message>
    <message>
        <source>Teach next: %1</source>
        <translation>Hierna oefenen: %1</translation>
    </message>
    <message>
        <source>none has met it</source>
        <translation>nog door geen kind gezien</translation>
    </message>
    <message>
        <source>their median %1 s</source>
        <translation>hun mediaan %1 s</translation>
    </message>
    <message>
        <source>Also typed as %1; counted as one pupil, since names are matched without regard to case, blanks, how accents are typed or characters that do not show.</source>
        <translation>Ook getypt als %1; geteld als één kind, want namen worden vergeleken zonder te letten op hoofdletters, spaties, hoe accenten getypt zijn of onzichtbare tekens.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 of %n pupils not fluent; %3</source>
        <translation>
            <numerusform>%1: %2 van %n kind niet vlot; %3</numerusform>
            <numerusform>%1: %2 van %n kinderen niet vlot; %3</numerusform>
        </translation>
    </message>
    <message>
        <source>facts fluent</source>
        <translation>vlotte sommen</translation>
    </message>
    <message>
        <source>%1 s to %2 s a batch</source>
        <translation>van %1 s naar %2 s per reeks</translation>
    </message>
    <message>
        <source>%1 to %2 facts fluent</source>
        <translation>van %1 naar %2 vlotte sommen</translation>
    </message>
    <message>
        <source>%1 since %2: %3</source>
        <translation>%1 sinds %2: %3</translation>
    </message>
    <message>
        <source>Batch times are of check batches only, the first of each day.</source>
        <translation>De tijden zijn alleen van controlereeksen, de eerste van elke dag.</translation>
    </message>
    <message>
        <source>Median seconds per batch by week: %1</source>
        <translation>Mediaan seconden per reeks per week: %1</translation>
    </message>
    <message>
        <source>Facts fluent by week: %1</source>
        <translation>Vlotte sommen per week: %1</translation>
    </message>
    <message>
        <source>KXB36 practice sheet</source>
        <translation>KXB36-oefenblad</translation>
    </message>
    <message>
        <source>Practice sheet: %1</source>
        <translation>Oefenblad: %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>Facts to practise at home</source>
        <translation>Sommen om thuis te oefenen</translation>
    </message>
    <message>
        <source>The facts not yet known by heart, the most needed first: a few minutes a day, saying each fact and its answer aloud, helps more than a long time once.</source>
        <translation>De sommen die nog niet uit het hoofd gaan, de belangrijkste eerst: elke dag een paar minuten, elke som met het antwoord hardop gezegd, helpt meer dan één keer lang.</translation>
    </message>
    <message>
        <source>--pupil and --csv do not go together.</source>
        <translation>--pupil en --csv gaan niet samen.</translation>
    </message>
    <message>
        <source>no pupil named &quot;%1&quot; in the logs.</source>
        <translation>geen kind met de naam &quot;%1&quot; in de logboeken.</translation>
    </message>
    <message>
        <source>--grids goes with --csv, without --facts.</source>
        <translation>--grids hoort bij --csv, zonder --facts.</translation>
    </message>
    <message>
        <source>%1: %2 facts fluent, the group&apos;s median %3</source>
        <translation>%1: %2 sommen vlot, mediaan van de groep %3</translation>
    </message>
    <message>
        <source>Never practised</source>
        <translation>Nog nooit geoefend</translation>
    </message>
    <message numerus="yes">
        <source>%n pupils of the class list have no batch in the files read.</source>
        <translation>
            <numerusform>%n leerling van de klassenlijst heeft geen reeks in de gelezen bestanden.</numerusform>
            <numerusform>%n leerlingen van de klassenlijst hebben geen reeks in de gelezen bestanden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groep</translation>
    </message>
    <message>
        <source>Class list names in several groups</source>
        <translation>Namen van de klassenlijst in meerdere groepen</translation>
    </message>
    <message numerus="yes">
        <source>%n pupils of the class list have no group there, and pupils of that name have practised in more than one group: each is taken as practised. Give their group in the class list to tell them apart.</source>
        <translation>
            <numerusform>%n kind van de klassenlijst heeft daar geen groep, en kinderen met die naam hebben in meer dan één groep geoefend: het telt als geoefend. Geef zijn groep op in de klassenlijst om hen uit elkaar te houden.</numerusform>
            <numerusform>%n kinderen van de klassenlijst hebben daar geen groep, en kinderen met hun naam hebben in meer dan één groep geoefend: elk telt als geoefend. Geef hun groep op in de klassenlijst om hen uit elkaar te houden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Groepen</translation>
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
        <translation>Gebruik: kxb36-report BESTAND|MAP... [-o BESTAND] [--csv [--facts | --grids]]
                      [--pupil &quot;ACHTERNAAM, VOORNAAM&quot;] [--class-list BESTAND]
                      [--focused] [--not-practised-since DATUM]
                      [--lang TAAL] [-h | --help] [-v | --version]

Maakt een oefenverslag van de kinderen uit resultatenbestanden van KXB36
(KXB36Data.txt) en de sommenbestanden ernaast (KXB36Facts.txt): een pagina
over elke groep en elk kind, het blad van één kind voor de ouders, of regels
voor een rekenblad. Een map staat voor elk resultaten- en sommenbestand erin,
zoals de gedeelde map met resultaten.

Wat er geschreven wordt:
  -o, --output BESTAND
                     naar BESTAND schrijven, dat vervangen wordt zodra het
                     verslag compleet is (zonder: naar de standaarduitvoer)
      --csv          één regel per reeks voor een rekenblad, in plaats van
                     een pagina
      --facts        met --csv: in plaats daarvan één regel per beantwoorde
                     som
      --grids        met --csv: in plaats daarvan één regel per kind,
                     bewerking en som
      --pupil &quot;ACHTERNAAM, VOORNAAM&quot;
                     het blad van dat kind voor de ouders in plaats van de
                     pagina (&quot;ACHTERNAAM, VOORNAAM, GROEP&quot;: alleen dat van
                     die groep)

Wie en wat telt:
      --class-list BESTAND
                     de kinderen van deze klassenlijst noemen die nooit
                     geoefend hebben; zonder lijst geldt
                     kxb36-teacher/kxb36-class-list.txt in een genoemde map
      --focused      alleen controlereeksen nemen voor de tijden per week,
                     zoals bij gericht oefenen
      --not-practised-since DATUM
                     kinderen die op of na DATUM (JJJJ-MM-DD) niet geoefend
                     hebben, hebben aandacht nodig, in plaats van kinderen
                     zonder oefening in de laatste 7 dagen van de bestanden

      --lang TAAL
                     in TAAL (de, en, es, fr, nl) schrijven in plaats van in
                     de taal van de computer
  -h, --help         deze tekst tonen
  -v, --version      de versie en de licentie tonen

Afsluitcode: 0 als het verslag geschreven is, 3 als het geschreven is maar
een bestand of map niet gelezen kon worden, 1 als niets gelezen of het
verslag niet geschreven kan worden, 2 bij een verkeerde optie.

Voorbeelden:
  kxb36-report room4/KXB36Data.txt library/KXB36Data.txt -o report.html
  kxb36-report /mnt/kxb36 --pupil &quot;Khan, Mia&quot; -o mia.html
  kxb36-report /mnt/kxb36 --csv --facts -o facts.csv

De handleidingpagina, man kxb36-report, vertelt meer.
</translation>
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
    <message>
        <source>%1 is a link</source>
        <translation>%1 is een koppeling</translation>
    </message>
    <message>
        <source>%1 has another name too (a hard link)</source>
        <translation>%1 heeft ook een andere naam (een harde koppeling)</translation>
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
    <name>TeacherFiles</name>
    <message>
        <source>owned by %1, in the shared folder, where every pupil account can write: a teacher&apos;s file is read only from %2</source>
        <translation>eigendom van %1, in de gedeelde map, waarin elk leerlingaccount kan schrijven: een bestand van de leerkracht wordt alleen uit %2 gelezen</translation>
    </message>
    <message>
        <source>%1 can be written by every account</source>
        <translation>%1 kan door elk account worden gewijzigd</translation>
    </message>
    <message>
        <source>%1 can be written by the group %2, a group of the shared folder</source>
        <translation>%1 kan door de groep %2 worden gewijzigd, een groep van de gedeelde map</translation>
    </message>
    <message>
        <source>%1 can be written by the account %2 (an ACL entry)</source>
        <translation>%1 kan door het account %2 worden gewijzigd (een ACL-regel)</translation>
    </message>
    <message>
        <source>%1 can be written by the group %2 (an ACL entry)</source>
        <translation>%1 kan door de groep %2 worden gewijzigd (een ACL-regel)</translation>
    </message>
    <message>
        <source>%1 can be written by %2</source>
        <translation>%1 kan door %2 worden gewijzigd</translation>
    </message>
    <message>
        <source>%1 is owned by %2, not by an administrator or the shared folder&apos;s owner</source>
        <translation>%1 is eigendom van %2, niet van een beheerder of van de eigenaar van de gedeelde map</translation>
    </message>
    <message>
        <source>%1 is owned by %2, who may not write in %3</source>
        <translation>%1 is eigendom van %2, dat niet in %3 mag schrijven</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 is geen map</translation>
    </message>
    <message>
        <source>who may write %1 cannot be told</source>
        <translation>wie %1 mag wijzigen, is niet vast te stellen</translation>
    </message>
    <message>
        <source>%1 is not text</source>
        <translation>%1 is geen tekst</translation>
    </message>
    <message>
        <source>%1 is larger than %2 KB</source>
        <translation>%1 is groter dan %2 KB</translation>
    </message>
</context>
</TS>
