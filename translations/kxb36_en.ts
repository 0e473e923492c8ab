<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>FactRecord</name>
    <message numerus="yes">
        <source>%n fields instead of 12</source>
        <translation>
            <numerusform>%n field instead of 12</numerusform>
            <numerusform>%n fields instead of 12</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LogRecord</name>
    <message numerus="yes">
        <source>%n fields instead of 9</source>
        <translation>
            <numerusform>%n field instead of 9</numerusform>
            <numerusform>%n fields instead of 9</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message numerus="yes">
        <source>It took %n seconds to answer the questions.</source>
        <translation>
            <numerusform>It took %n seconds to answer the questions.</numerusform>
            <numerusform>It took %n seconds to answer the questions.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>and %n more</numerusform>
            <numerusform>and %n more</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Times per fact from %1: %n fact lines read, %2 to %3. Per-fact times start with the first facts file, on %2; batches before it have none.</source>
        <translation>
            <numerusform>Times per fact from %1: %n fact line read, %2 to %3. Per-fact times start with the first facts file, on %2; batches before it have none.</numerusform>
            <numerusform>Times per fact from %1: %n fact lines read, %2 to %3. Per-fact times start with the first facts file, on %2; batches before it have none.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Times per fact from %1: %n fact lines read.</source>
        <translation>
            <numerusform>Times per fact from %1: %n fact line read.</numerusform>
            <numerusform>Times per fact from %1: %n fact lines read.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2, %3 of %n pupils over %4 s</source>
        <translation>
            <numerusform>%1: %2, %3 of %n pupil over %4 s</numerusform>
            <numerusform>%1: %2, %3 of %n pupils over %4 s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The group&apos;s %1 facts: median seconds of %n pupils</source>
        <translation>
            <numerusform>The group&apos;s %1 facts: median seconds of %n pupil</numerusform>
            <numerusform>The group&apos;s %1 facts: median seconds of %n pupils</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Each cell: the median of the recent seconds of the %n pupils with %1 facts</source>
        <translation>
            <numerusform>Each cell: the recent seconds of the one pupil with %1 facts</numerusform>
            <numerusform>Each cell: the median of the recent seconds of the %n pupils with %1 facts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n more lines not listed: %2</source>
        <translation>
            <numerusform>%1: %n more line not listed: %2</numerusform>
            <numerusform>%1: %n more lines not listed: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n finished batches</source>
        <translation>
            <numerusform>%n finished batch</numerusform>
            <numerusform>%n finished batches</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>by %n pupils</source>
        <translation>
            <numerusform>by %n pupil</numerusform>
            <numerusform>by %n pupils</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines that another log holds as often are not counted again.</source>
        <translation>
            <numerusform>%n line that another log holds as often is not counted again.</numerusform>
            <numerusform>%n lines that another log holds as often are not counted again.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines could not be read as results and count nowhere.</source>
        <translation>
            <numerusform>%n line could not be read as a result and counts nowhere.</numerusform>
            <numerusform>%n lines could not be read as results and count nowhere.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more</source>
        <translation>
            <numerusform>%n more</numerusform>
            <numerusform>%n more</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>check the clock of the computer that wrote %1: %n lines dated after today (%2), the latest %3</source>
        <translation>
            <numerusform>check the clock of the computer that wrote %1: %n line dated after today (%2), on %3</numerusform>
            <numerusform>check the clock of the computer that wrote %1: %n lines dated after today (%2), the latest %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files or folders could not be read: what they hold is missing from this report.</source>
        <translation>
            <numerusform>%n file or folder could not be read: what it holds is missing from this report.</numerusform>
            <numerusform>%n files or folders could not be read: what they hold is missing from this report.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: latest %n batches over %2 s</source>
        <translation>
            <numerusform>%1: latest batch over %2 s</numerusform>
            <numerusform>%1: latest %n batches over %2 s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n facts over %1 s</source>
        <translation>
            <numerusform>%n fact over %1 s</numerusform>
            <numerusform>%n facts over %1 s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>not practised for %n days</source>
        <translation>
            <numerusform>not practised for %n day</numerusform>
            <numerusform>not practised for %n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pupils</source>
        <translation>
            <numerusform>%n pupil</numerusform>
            <numerusform>%n pupils</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 of %n pupils not fluent; %3</source>
        <translation>
            <numerusform>%1: %2 of %n pupil not fluent; %3</numerusform>
            <numerusform>%1: %2 of %n pupils not fluent; %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pupils of the class list have no batch in the files read.</source>
        <translation>
            <numerusform>%n pupil of the class list has no batch in the files read.</numerusform>
            <numerusform>%n pupils of the class list have no batch in the files read.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pupils of the class list have no group there, and pupils of that name have practised in more than one group: each is taken as practised. Give their group in the class list to tell them apart.</source>
        <translation>
            <numerusform>%n pupil of the class list has no group there, and pupils of that name have practised in more than one group: the pupil is taken as practised. Give their group in the class list to tell them apart.</numerusform>
            <numerusform>%n pupils of the class list have no group there, and pupils of that name have practised in more than one group: each is taken as practised. Give their group in the class list to tell them apart.</numerusform>
        </translation>
    </message>
</context>
</TS>
