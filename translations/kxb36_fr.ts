<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>ClassList</name>
    <message>
        <source>surname or first name missing</source>
        <translation>nom ou prénom manquant</translation>
    </message>
    <message>
        <source>a name or group longer than %1 characters</source>
        <translation>un nom ou un groupe de plus de %1 caractères</translation>
    </message>
    <message>
        <source>%1 is larger than 1 MB</source>
        <translation>%1 dépasse 1 Mo</translation>
    </message>
</context>
<context>
    <name>ClockWarning</name>
    <message>
        <source>January</source>
        <translation>janvier</translation>
    </message>
    <message>
        <source>February</source>
        <translation>février</translation>
    </message>
    <message>
        <source>March</source>
        <translation>mars</translation>
    </message>
    <message>
        <source>April</source>
        <translation>avril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>juin</translation>
    </message>
    <message>
        <source>July</source>
        <translation>juillet</translation>
    </message>
    <message>
        <source>August</source>
        <translation>août</translation>
    </message>
    <message>
        <source>September</source>
        <translation>septembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>octobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>novembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>décembre</translation>
    </message>
    <message>
        <source>Please contact program author: Error 040919a</source>
        <translation>Merci de contacter l&apos;auteur du programme : erreur 040919a</translation>
    </message>
    <message>
        <source>The computer thinks the date is %1 %2, and that the time is %3:%4.

If this is wrong by more than an hour, please stop the program and reset the system clock if you are allowed to do so. Otherwise, please advise an administrator. You can use the program, but the data will be logged with incorrect dates or times.</source>
        <translation>L&apos;ordinateur pense que nous sommes le %2 %1 et qu&apos;il est %3 h %4.

Si c&apos;est faux de plus d&apos;une heure, arrête le programme et remets l&apos;horloge de l&apos;ordinateur à l&apos;heure si tu en as le droit. Sinon, préviens la personne qui s&apos;occupe de l&apos;ordinateur. Tu peux utiliser le programme, mais tes résultats seront enregistrés avec une date ou une heure fausse.</translation>
    </message>
</context>
<context>
    <name>ComputerLog</name>
    <message>
        <source>The shared results folder %1 cannot be reached (%2).
Results are kept on this computer, in %3, for now. Please tell your teacher.</source>
        <translation>Le dossier commun des résultats %1 est inaccessible (%2).
Pour l&apos;instant, les résultats sont gardés sur cet ordinateur, dans %3. Préviens ton enseignant, s&apos;il te plaît.</translation>
    </message>
</context>
<context>
    <name>FactRecord</name>
    <message>
        <source>%1 fields instead of 12 (a &quot;^&quot; typed into a name?)</source>
        <translation>%1 champs au lieu de 12 (un « ^ » tapé dans un nom ?)</translation>
    </message>
    <message>
        <source>field 6, the operation, is neither A nor M</source>
        <translation>le champ 6, l&apos;opération, n&apos;est ni A ni M</translation>
    </message>
    <message>
        <source>field 7, the row, is not a number from 1 to 20</source>
        <translation>le champ 7, la ligne, n&apos;est pas un nombre de 1 à 20</translation>
    </message>
    <message>
        <source>field 8, the left operand, is not a digit</source>
        <translation>le champ 8, le nombre de gauche, n&apos;est pas un chiffre</translation>
    </message>
    <message>
        <source>field 9, the right operand, is not a digit</source>
        <translation>le champ 9, le nombre de droite, n&apos;est pas un chiffre</translation>
    </message>
    <message>
        <source>field 10, the milliseconds, is not a number from 0 to %1</source>
        <translation>le champ 10, les millisecondes, n&apos;est pas un nombre de 0 à %1</translation>
    </message>
    <message>
        <source>field 11, the wrong tries, is not a number from 0 to %1</source>
        <translation>le champ 11, les essais faux, n&apos;est pas un nombre de 0 à %1</translation>
    </message>
    <message>
        <source>field 12, how the row was passed, is neither R nor P</source>
        <translation>le champ 12, comment la ligne a été passée, n&apos;est ni R ni P</translation>
    </message>
    <message numerus="yes">
        <source>%n fields instead of 12</source>
        <translation>
            <numerusform>%n champ au lieu de 12</numerusform>
            <numerusform>%n champs au lieu de 12</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>KXB36 Help</source>
        <translation>Aide de KXB36</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>unknown language &quot;%1&quot;; the languages are %2.</source>
        <translation>langue inconnue « %1 » ; les langues sont %2.</translation>
    </message>
</context>
<context>
    <name>LineCodec</name>
    <message>
        <source>empty line</source>
        <translation>ligne vide</translation>
    </message>
    <message>
        <source>byte 0x%1 is not text</source>
        <translation>l&apos;octet 0x%1 n&apos;est pas du texte</translation>
    </message>
    <message>
        <source>field 1, the date, is not a whole number of days</source>
        <translation>le champ 1, la date, n&apos;est pas un nombre entier de jours</translation>
    </message>
    <message>
        <source>field 2, the time of day, is not a number from 0 to 999</source>
        <translation>le champ 2, l&apos;heure, n&apos;est pas un nombre de 0 à 999</translation>
    </message>
</context>
<context>
    <name>LogRecord</name>
    <message>
        <source>%1 fields instead of 9 (a &quot;^&quot; typed into a name?)</source>
        <translation>%1 champs au lieu de 9 (un « ^ » tapé dans un nom ?)</translation>
    </message>
    <message>
        <source>field 8, the operation, is neither A nor M</source>
        <translation>le champ 8, l&apos;opération, n&apos;est ni A ni M</translation>
    </message>
    <message>
        <source>field 9, the seconds, is not a number from 0 to %1</source>
        <translation>le champ 9, les secondes, n&apos;est pas un nombre de 0 à %1</translation>
    </message>
    <message numerus="yes">
        <source>%n fields instead of 9</source>
        <translation>
            <numerusform>%n champ au lieu de 9</numerusform>
            <numerusform>%n champs au lieu de 9</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>It would be better to finish the set first.
Finish set?</source>
        <translation>Il vaudrait mieux finir la série d&apos;abord.
Finir la série ?</translation>
    </message>
    <message>
        <source>Months since birth: %1</source>
        <translation>Mois depuis l&apos;anniversaire : %1</translation>
    </message>
    <message>
        <source>Click &quot;Change User&quot; button</source>
        <translation>Clique sur « Autre élève »</translation>
    </message>
    <message>
        <source>The times of each problem could not be kept in %1: %2.</source>
        <translation>Les temps de chaque calcul n&apos;ont pas pu être enregistrés dans %1 : %2.</translation>
    </message>
    <message>
        <source>The program was supplied with a help file. That seems
to be missing from your machine. Reinstall, if you want the help. If you
don&apos;t have the install file, go to the author&apos;s website for a new copy.
You can learn the location of the website via the copyright button</source>
        <translation>Le programme est livré avec un fichier d&apos;aide. Il semble
manquer sur cet ordinateur. Réinstalle le programme si tu veux l&apos;aide. Si tu
n&apos;as pas le fichier d&apos;installation, va sur le site de l&apos;auteur pour une nouvelle copie.
Le bouton du copyright te donne l&apos;adresse du site</translation>
    </message>
    <message>
        <source>Nine times anything is &quot;easy&quot;....
The first digit is always one less than the number you are multiplying by,
   e.g. 9x6 is fifty something.
The second is whatever you add to the first to make 9....
    9x6=54,  9x7= 63,  9x8=72
But! You have to KNOW them... but being able
                   to work them out should be a start!</source>
        <translation>Neuf fois n&apos;importe quoi, c&apos;est « facile »....
Le premier chiffre est toujours un de moins que le nombre par lequel tu multiplies,
   ex. 9x6, c&apos;est cinquante-quelque chose.
Le deuxième est ce qu&apos;il faut ajouter au premier pour faire 9....
    9x6=54,  9x7= 63,  9x8=72
Mais ! Tu dois les SAVOIR PAR CŒUR... mais savoir
                   les retrouver, c&apos;est déjà un bon début !</translation>
    </message>
    <message>
        <source>KXB36 drills the addition and multiplication facts from 0 + 0 to 9 x 9, twenty problems to a batch.</source>
        <translation>KXB36 fait réviser les tables d&apos;addition et de multiplication de 0 + 0 à 9 x 9, vingt calculs par série.</translation>
    </message>
    <message>
        <source>Version of %1.</source>
        <translation>Version du %1.</translation>
    </message>
    <message>
        <source>Free software: you may share and change it under the GNU General Public License, version 3 or later (GPL-3.0-or-later). It comes without any warranty.</source>
        <translation>Logiciel libre : tu peux le partager et le modifier selon la GNU General Public License, version 3 ou ultérieure (GPL-3.0-or-later). Il est fourni sans aucune garantie.</translation>
    </message>
    <message>
        <source>Every finished batch is added as one line to the results log:</source>
        <translation>Chaque série terminée ajoute une ligne au fichier des résultats :</translation>
    </message>
    <message>
        <source>You can fax me on</source>
        <translation>Vous pouvez m&apos;envoyer un fax au</translation>
    </message>
    <message>
        <source>       no number: please report a problem to your teacher,</source>
        <translation>       aucun numéro : si quelque chose ne va pas, dis-le à ton enseignant,</translation>
    </message>
    <message>
        <source>       who will pass it on to whoever looks after this computer.</source>
        <translation>       qui le dira à la personne qui s&apos;occupe de cet ordinateur.</translation>
    </message>
    <message>
        <source>  Now........

  Click &quot;Go&quot; for another batch... Maybe you can get a better score,
 
   - - - or - - - 

  Click &quot;Change User&quot; to prevent someone else&apos;s typing being blamed
  on you!</source>
        <translation>  Et maintenant........

  Clique sur « Vas-y » pour une autre série... Tu seras peut-être plus rapide,
 
   - - - ou - - - 

  Clique sur « Autre élève » pour que personne d&apos;autre ne tape
  sous ton nom !</translation>
    </message>
    <message>
        <source>&amp;Go!</source>
        <translation>&amp;Vas-y !</translation>
    </message>
    <message>
        <source>&lt;&lt;--- Click to start test.</source>
        <translation>&lt;&lt;--- Clique pour commencer.</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>9&amp;s</source>
        <translation>&amp;9</translation>
    </message>
    <message>
        <source>Change User</source>
        <translation>Autre élève</translation>
    </message>
    <message>
        <source>&amp;Addition</source>
        <translation>&amp;Addition</translation>
    </message>
    <message>
        <source>&amp;Multiplication</source>
        <translation>&amp;Multiplication</translation>
    </message>
    <message>
        <source>KXB36, version %1 (Uses PN23vok ver. %2 and PN21vok ver. %3)</source>
        <translation>KXB36, version %1 (utilise PN23vok version %2 et PN21vok version %3)</translation>
    </message>
    <message>
        <source>&lt;&lt;--- Click to start exercise.</source>
        <translation>&lt;&lt;--- Clique pour commencer.</translation>
    </message>
    <message>
        <source>There is no penalty for mistakes.</source>
        <translation>Ce n&apos;est pas grave de se tromper.</translation>
    </message>
    <message>
        <source>times</source>
        <translation>fois</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>plus</translation>
    </message>
    <message numerus="yes">
        <source>It took %n seconds to answer the questions.</source>
        <translation>
            <numerusform>Tu as mis %n seconde pour répondre.</numerusform>
            <numerusform>Tu as mis %n secondes pour répondre.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do not close if you just want to give someone else a turn.
Close program?</source>
        <translation>Ne ferme pas si tu veux juste laisser la place à un autre élève.
Fermer le programme ?</translation>
    </message>
    <message>
        <source>If you want to give someone else a turn,
or if you are leaving computer,
click on Change User.</source>
        <translation>Si tu veux laisser la place à un autre élève
ou si tu quittes l&apos;ordinateur,
clique sur « Autre élève ».</translation>
    </message>
    <message>
        <source>x</source>
        <comment>the multiplication sign, as this language&apos;s schools write it</comment>
        <translation>×</translation>
    </message>
    <message>
        <source>Your own practice. No penalty for mistakes.</source>
        <translation>Ton entraînement. Pas grave de se tromper.</translation>
    </message>
    <message>
        <source>You now know %1 of the 100 multiplication facts by heart.</source>
        <translation>Tu connais maintenant par cœur %1 des 100 multiplications.</translation>
    </message>
    <message>
        <source>You now know %1 of the 100 addition facts by heart.</source>
        <translation>Tu connais maintenant par cœur %1 des 100 additions.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>ProgressReport</name>
    <message>
        <source>No results log was found.

This computer names no shared results folder (in %1), and %2 does not exist yet: it is made when a pupil finishes a batch on this computer.</source>
        <translation>Aucun fichier des résultats n&apos;a été trouvé.

Cet ordinateur n&apos;indique aucun dossier commun des résultats (dans %1), et %2 n&apos;existe pas encore : il est créé dès qu&apos;un élève termine une série sur cet ordinateur.</translation>
    </message>
    <message>
        <source>KXB36 progress report</source>
        <translation>Rapport de progrès KXB36</translation>
    </message>
    <message>
        <source>Making the progress report from %1 ...</source>
        <translation>Création du rapport de progrès à partir de %1 ...</translation>
    </message>
    <message>
        <source>The report program %1 could not be started: %2</source>
        <translation>Le programme de rapport %1 n&apos;a pas pu être lancé : %2</translation>
    </message>
    <message>
        <source>kxb36-report stopped before the page was written.</source>
        <translation>kxb36-report s&apos;est arrêté avant d&apos;avoir écrit la page.</translation>
    </message>
    <message>
        <source>kxb36-report ended with status %1.</source>
        <translation>kxb36-report s&apos;est terminé avec le code %1.</translation>
    </message>
    <message>
        <source>The progress report of %1 could not be made:

%2</source>
        <translation>Le rapport de progrès de %1 n&apos;a pas pu être créé :

%2</translation>
    </message>
    <message>
        <source>The progress report was written to %1, but no web browser could be started to show it.</source>
        <translation>Le rapport de progrès a été écrit dans %1, mais aucun navigateur web n&apos;a pu être lancé pour l&apos;afficher.</translation>
    </message>
</context>
<context>
    <name>PupilDialog</name>
    <message>
        <source>Jan</source>
        <translation>janv.</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>févr.</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>mars</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>avr.</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>juin</translation>
    </message>
    <message>
        <source>July</source>
        <translation>juil.</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>août</translation>
    </message>
    <message>
        <source>Sept</source>
        <translation>sept.</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>oct.</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>nov.</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>déc.</translation>
    </message>
    <message>
        <source>Your first name:</source>
        <translation>Ton prénom :</translation>
    </message>
    <message>
        <source>Your surname (e.g.  Smith)</source>
        <translation>Ton nom de famille (ex.  Martin)</translation>
    </message>
    <message>
        <source>What group are you in? (e.g. 6 for &quot;year 6&quot;)</source>
        <translation>Ta classe ? (ex. CE2)</translation>
    </message>
    <message>
        <source>What day of the month is your birthday? (Number)</source>
        <translation>Quel jour du mois est ton anniversaire ? (nombre)</translation>
    </message>
    <message>
        <source>(The birthday information is to allow the machine to work</source>
        <translation>(Avec ton anniversaire, l&apos;ordinateur peut calculer ton âge</translation>
    </message>
    <message>
        <source>out your age to the nearest month)</source>
        <translation>au mois près.)</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Anniversaire</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Âge</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Terminé</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>%1 s guide</source>
        <translation>repère %1 s</translation>
    </message>
    <message>
        <source>(no name given)</source>
        <translation>(aucun nom donné)</translation>
    </message>
    <message>
        <source>passed over</source>
        <translation>sautée</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>latest batch of %1 over %2 s: %3 s</source>
        <translation>dernière série (%1) au-delà de %2 s : %3 s</translation>
    </message>
    <message>
        <source>latest %1 batches of %2 over %3 s: %4 s</source>
        <translation>%1 dernières séries (%2) au-delà de %3 s : %4 s</translation>
    </message>
    <message>
        <source>%1 facts over %2 s: %3</source>
        <translation>calculs (%1) au-delà de %2 s : %3</translation>
    </message>
    <message>
        <source>no practice since %1</source>
        <translation>pas d&apos;entraînement depuis le %1</translation>
    </message>
    <message>
        <source>no practice on or after %1</source>
        <translation>pas d&apos;entraînement le %1 ni après</translation>
    </message>
    <message>
        <source>no practice in the last %1 days of the files, %2 to %3</source>
        <translation>pas d&apos;entraînement dans les %1 derniers jours des fichiers, du %2 au %3</translation>
    </message>
    <message>
        <source>A pupil is listed whose latest %1 batches of an operation all took over %2 seconds, who has facts with a recent time over %3 seconds, or with %4.</source>
        <translation>Un élève figure ici si ses %1 dernières séries d&apos;une opération ont toutes duré plus de %2 secondes, s&apos;il a des calculs au temps récent de plus de %3 secondes, ou avec : %4.</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>À surveiller</translation>
    </message>
    <message>
        <source>Nobody.</source>
        <translation>Personne.</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Élève</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Pourquoi</translation>
    </message>
    <message>
        <source>No facts file was given, so there are no times per fact. The program writes one, %1, beside each log: per-fact times start with the first facts file.</source>
        <translation>Aucun fichier des calculs n&apos;a été donné : il n&apos;y a donc pas de temps par calcul. Le programme en écrit un, %1, à côté de chaque fichier des résultats : les temps par calcul commencent avec le premier fichier des calculs.</translation>
    </message>
    <message>
        <source>A fact&apos;s time is the median of its last %1 answers, where a fact passed over counts as slower than any answer; a line found more than once counts once. The fluency guide is about %2 seconds a fact.</source>
        <translation>Le temps d&apos;un calcul est la médiane de ses %1 dernières réponses ; un calcul sauté compte comme plus lent que toute réponse, et une ligne trouvée plusieurs fois compte une fois. Le repère est d&apos;environ %2 secondes par calcul.</translation>
    </message>
    <message>
        <source>Hardest facts</source>
        <translation>Calculs les plus difficiles</translation>
    </message>
    <message>
        <source>The group&apos;s %1 facts</source>
        <translation>Calculs de la classe (%1)</translation>
    </message>
    <message>
        <source>Slowest facts</source>
        <translation>Calculs les plus lents</translation>
    </message>
    <message>
        <source>Passed over, %1 to %2</source>
        <translation>Sautés, du %1 au %2</translation>
    </message>
    <message>
        <source>None.</source>
        <translation>Aucun.</translation>
    </message>
    <message>
        <source>%1, last on %2</source>
        <translation>%1, la dernière fois le %2</translation>
    </message>
    <message>
        <source>Addition: recent seconds per fact</source>
        <translation>Addition : secondes récentes par calcul</translation>
    </message>
    <message>
        <source>Multiplication: recent seconds per fact</source>
        <translation>Multiplication : secondes récentes par calcul</translation>
    </message>
    <message>
        <source>Recent seconds per %1 fact of %2</source>
        <translation>Secondes récentes par calcul (%1) de %2</translation>
    </message>
    <message>
        <source>, median of %1</source>
        <translation>, médiane de %1</translation>
    </message>
    <message>
        <source>, %1 passed over</source>
        <translation>, %1 sautés</translation>
    </message>
    <message>
        <source>no results log (%1) or facts file (%2) found in %3</source>
        <translation>aucun fichier des résultats (%1) ni fichier des calculs (%2) trouvé dans %3</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>c&apos;est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>it is a pipe, not a file</source>
        <translation>c&apos;est un tube, pas un fichier</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>c&apos;est un périphérique, pas un fichier</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>a byte that is not text</source>
        <translation>un octet qui n&apos;est pas du texte</translation>
    </message>
    <message>
        <source>fewer than 12 fields</source>
        <translation>moins de 12 champs</translation>
    </message>
    <message>
        <source>more than 12 fields</source>
        <translation>plus de 12 champs</translation>
    </message>
    <message>
        <source>fewer than 9 fields</source>
        <translation>moins de 9 champs</translation>
    </message>
    <message>
        <source>more than 9 fields</source>
        <translation>plus de 9 champs</translation>
    </message>
    <message>
        <source>longer than %1 bytes</source>
        <translation>plus de %1 octets</translation>
    </message>
    <message>
        <source>last line has no line end and may be cut short</source>
        <translation>la dernière ligne n&apos;a pas de fin de ligne et est peut-être coupée</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>%1 line %2: %3</source>
        <translation>%1 ligne %2 : %3</translation>
    </message>
    <message>
        <source>%1 lines %2-%3: %4</source>
        <translation>%1 lignes %2-%3 : %4</translation>
    </message>
    <message>
        <source>Try --help.</source>
        <translation>Voir --help.</translation>
    </message>
    <message>
        <source>no log given.</source>
        <translation>aucun fichier des résultats donné.</translation>
    </message>
    <message>
        <source>more than one output file given.</source>
        <translation>plus d&apos;un fichier de sortie donné.</translation>
    </message>
    <message>
        <source>--facts goes with --csv.</source>
        <translation>--facts va avec --csv.</translation>
    </message>
    <message>
        <source>--not-practised-since needs a date such as 2026-12-14, not &quot;%1&quot;.</source>
        <translation>--not-practised-since attend une date comme 2026-12-14, pas « %1 ».</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>la sortie standard</translation>
    </message>
    <message>
        <source>cannot write %1: it is the log %2</source>
        <translation>impossible d&apos;écrire %1 : c&apos;est le fichier des résultats %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>passed over %1</source>
        <translation>ignorée : %1</translation>
    </message>
    <message>
        <source>cannot write the report: %1</source>
        <translation>impossible d&apos;écrire le rapport : %1</translation>
    </message>
    <message>
        <source>No group given</source>
        <translation>Aucune classe donnée</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Classe %1</translation>
    </message>
    <message>
        <source>no batch</source>
        <translation>aucune série</translation>
    </message>
    <message>
        <source>Best, median and latest are seconds per batch of twenty problems.</source>
        <translation>Meilleure, médiane et dernière sont en secondes par série de vingt calculs.</translation>
    </message>
    <message>
        <source>Surname</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplication</translation>
    </message>
    <message>
        <source>Batches</source>
        <translation>Séries</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Meilleure</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Médiane</translation>
    </message>
    <message>
        <source>Latest</source>
        <translation>Dernière</translation>
    </message>
    <message>
        <source>Last batch</source>
        <translation>Dernière série le</translation>
    </message>
    <message>
        <source>no results log</source>
        <translation>aucun fichier des résultats</translation>
    </message>
    <message>
        <source>Quit records (999 seconds) are not batches and are not counted.</source>
        <translation>Les lignes de sortie du programme (999 secondes) ne sont pas des séries et ne sont pas comptées.</translation>
    </message>
    <message>
        <source>Fluency guide: twenty problems at about 3 seconds each make a batch of about %1 seconds. The dotted green line in each chart marks %1 seconds.</source>
        <translation>Repère d&apos;aisance : vingt calculs d&apos;environ 3 secondes chacun font une série d&apos;environ %1 secondes. La ligne verte en pointillés de chaque graphique marque %1 secondes.</translation>
    </message>
    <message>
        <source>Lines passed over</source>
        <translation>Lignes ignorées</translation>
    </message>
    <message>
        <source>None: every line was read.</source>
        <translation>Aucune : chaque ligne a été lue.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>KXB36 practice report</source>
        <translation>Rapport d&apos;entraînement KXB36</translation>
    </message>
    <message>
        <source>Practice report</source>
        <translation>Rapport d&apos;entraînement</translation>
    </message>
    <message>
        <source>addition</source>
        <translation>addition</translation>
    </message>
    <message>
        <source>multiplication</source>
        <translation>multiplication</translation>
    </message>
    <message>
        <source>Clocks to check</source>
        <translation>Horloges à vérifier</translation>
    </message>
    <message>
        <source>Some lines are dated after today, %1: the computer that wrote them had a wrong date. They count with the date they have, but they do not decide who has practised lately. Set the clock of the computer each file comes from.</source>
        <translation>Certaines lignes portent une date postérieure à aujourd&apos;hui, %1 : l&apos;ordinateur qui les a écrites n&apos;était pas à la bonne date. Elles comptent à la date qu&apos;elles portent, mais ne décident pas de qui s&apos;est entraîné dernièrement. Réglez l&apos;horloge de l&apos;ordinateur dont vient chaque fichier.</translation>
    </message>
    <message>
        <source>Lines dated after today</source>
        <translation>Lignes datées après aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Latest date</source>
        <translation>Date la plus récente</translation>
    </message>
    <message numerus="yes">
        <source>check the clock of the computer that wrote %1: %n lines dated after today (%2), the latest %3</source>
        <translation>
            <numerusform>vérifiez l&apos;horloge de l&apos;ordinateur qui a écrit %1 : %n ligne datée après aujourd&apos;hui (%2), du %3</numerusform>
            <numerusform>vérifiez l&apos;horloge de l&apos;ordinateur qui a écrit %1 : %n lignes datées après aujourd&apos;hui (%2), la plus récente du %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>et %n autre</numerusform>
            <numerusform>et %n autres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Times per fact from %1: %n fact lines read, %2 to %3. Per-fact times start with the first facts file, on %2; batches before it have none.</source>
        <translation>
            <numerusform>Temps par calcul tirés de %1 : %n ligne de calculs lue, du %2 au %3. Les temps par calcul commencent avec le premier fichier des calculs, le %2 ; les séries d&apos;avant n&apos;en ont pas.</numerusform>
            <numerusform>Temps par calcul tirés de %1 : %n lignes de calculs lues, du %2 au %3. Les temps par calcul commencent avec le premier fichier des calculs, le %2 ; les séries d&apos;avant n&apos;en ont pas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Times per fact from %1: %n fact lines read.</source>
        <translation>
            <numerusform>Temps par calcul tirés de %1 : %n ligne de calculs lue.</numerusform>
            <numerusform>Temps par calcul tirés de %1 : %n lignes de calculs lues.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2, %3 of %n pupils over %4 s</source>
        <translation>
            <numerusform>%1 : %2, sur %n élève, %3 au-delà de %4 s</numerusform>
            <numerusform>%1 : %2, sur %n élèves, %3 au-delà de %4 s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The group&apos;s %1 facts: median seconds of %n pupils</source>
        <translation>
            <numerusform>Calculs de la classe (%1) : médiane des secondes de %n élève</numerusform>
            <numerusform>Calculs de la classe (%1) : médiane des secondes de %n élèves</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Each cell: the median of the recent seconds of the %n pupils with %1 facts</source>
        <translation>
            <numerusform>Chaque case : les secondes récentes du seul élève ayant des calculs (%1)</numerusform>
            <numerusform>Chaque case : la médiane des secondes récentes des %n élèves ayant des calculs (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n more lines not listed: %2</source>
        <translation>
            <numerusform>%1 : %n autre ligne non listée : %2</numerusform>
            <numerusform>%1 : %n autres lignes non listées : %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n finished batches</source>
        <translation>
            <numerusform>%n série terminée</numerusform>
            <numerusform>%n séries terminées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>by %n pupils</source>
        <translation>
            <numerusform>par %n élève</numerusform>
            <numerusform>par %n élèves</numerusform>
        </translation>
    </message>
    <message>
        <source>From %1: %2 %3, %4 to %5.</source>
        <translation>Tiré de %1 : %2 %3, du %4 au %5.</translation>
    </message>
    <message>
        <source>From %1: %2 %3.</source>
        <translation>Tiré de %1 : %2 %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines that another log holds as often are not counted again.</source>
        <translation>
            <numerusform>%n ligne qu&apos;un autre fichier des résultats contient aussi souvent n&apos;est pas comptée une deuxième fois.</numerusform>
            <numerusform>%n lignes qu&apos;un autre fichier des résultats contient aussi souvent ne sont pas comptées une deuxième fois.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines could not be read as results and count nowhere.</source>
        <translation>
            <numerusform>%n ligne n&apos;a pas pu être lue comme un résultat et ne compte nulle part.</numerusform>
            <numerusform>%n lignes n&apos;ont pas pu être lues comme des résultats et ne comptent nulle part.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more</source>
        <translation>
            <numerusform>%n autre</numerusform>
            <numerusform>%n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>facts of a batch that none of the logs read holds</source>
        <translation>calculs d&apos;une série qui n&apos;est dans aucun des fichiers des résultats lus</translation>
    </message>
    <message>
        <source>Files and folders not read</source>
        <translation>Fichiers et dossiers non lus</translation>
    </message>
    <message numerus="yes">
        <source>%n files or folders could not be read: what they hold is missing from this report.</source>
        <translation>
            <numerusform>%n fichier ou dossier n&apos;a pas pu être lu : ce qu&apos;il contient manque dans ce rapport.</numerusform>
            <numerusform>%n fichiers ou dossiers n&apos;ont pas pu être lus : ce qu&apos;ils contiennent manque dans ce rapport.</numerusform>
        </translation>
    </message>
    <message>
        <source>File or folder</source>
        <translation>Fichier ou dossier</translation>
    </message>
    <message>
        <source>Fluent: %1 of 100 facts, framed with a ✓. An empty cell: not yet seen; the others are being learnt.</source>
        <translation>Sus : %1 calculs sur 100, encadrés et marqués ✓. Une case vide : pas encore vu ; les autres sont en cours d’apprentissage.</translation>
    </message>
    <message numerus="yes">
        <source>%1: latest %n batches over %2 s</source>
        <translation>
            <numerusform>%1 : dernière série au-delà de %2 s</numerusform>
            <numerusform>%1 : %n dernières séries au-delà de %2 s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n facts over %1 s</source>
        <translation>
            <numerusform>%n calcul au-delà de %1 s</numerusform>
            <numerusform>%n calculs au-delà de %1 s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>not practised for %n days</source>
        <translation>
            <numerusform>pas d’entraînement depuis %n jour</numerusform>
            <numerusform>pas d’entraînement depuis %n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: median %2 of 100 facts fluent (middle half %3 to %4, all %5 to %6); at the end of the first week, %7: %8, so %9 since.</source>
        <translation>%1 : médiane de %2 calculs sus sur 100 (moitié centrale de %3 à %4, tous de %5 à %6) ; à la fin de la première semaine, le %7 : %8, donc %9 depuis.</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>every pupil</source>
        <translation>chaque élève</translation>
    </message>
    <message>
        <source>A fact is fluent as focused practice takes it: its last answer in each order right at the first try within %1 s, and its first answer of the day so on at least two of the last three days it was practised. 7 × 8 and 8 × 7 are two of the 100 facts.</source>
        <translation>Un calcul est su au sens de l’entraînement ciblé : sa dernière réponse dans chaque ordre juste du premier coup en %1 s au plus, et sa première réponse du jour de même au moins deux des trois derniers jours où il a été travaillé. 7 × 8 et 8 × 7 sont deux des 100 calculs.</translation>
    </message>
    <message>
        <source>%1: overview</source>
        <translation>%1 : vue d’ensemble</translation>
    </message>
    <message numerus="yes">
        <source>%n pupils</source>
        <translation>
            <numerusform>%n élève</numerusform>
            <numerusform>%n élèves</numerusform>
        </translation>
    </message>
    <message>
        <source>Ranked by need: the pupils with the most reasons first, then those with the fewest facts fluent.</source>
        <translation>Classés selon le besoin : d’abord les élèves avec le plus de raisons, puis ceux qui savent le moins de calculs.</translation>
    </message>
    <message>
        <source>Fluent +</source>
        <translation>Sus +</translation>
    </message>
    <message>
        <source>Fluent ×</source>
        <translation>Sus ×</translation>
    </message>
    <message>
        <source>Teach next: %1</source>
        <translation>À enseigner ensuite : %1</translation>
    </message>
    <message>
        <source>none has met it</source>
        <translation>aucun élève ne l’a encore vu</translation>
    </message>
    <message>
        <source>their median %1 s</source>
        <translation>leur médiane %1 s</translation>
    </message>
    <message>
        <source>Also typed as %1; counted as one pupil, since names are matched without regard to case, blanks, how accents are typed or characters that do not show.</source>
        <translation>Aussi tapé %1 ; compté comme un seul élève, car les noms sont comparés sans tenir compte des majuscules, des espaces, de la façon de taper les accents ni des caractères invisibles.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 of %n pupils not fluent; %3</source>
        <translation>
            <numerusform>%1 : %2 élève sur %n ne le sait pas ; %3</numerusform>
            <numerusform>%1 : %2 élèves sur %n ne le savent pas ; %3</numerusform>
        </translation>
    </message>
    <message>
        <source>facts fluent</source>
        <translation>calculs sus</translation>
    </message>
    <message>
        <source>%1 s to %2 s a batch</source>
        <translation>de %1 s à %2 s par série</translation>
    </message>
    <message>
        <source>%1 to %2 facts fluent</source>
        <translation>de %1 à %2 calculs sus</translation>
    </message>
    <message>
        <source>%1 since %2: %3</source>
        <translation>%1 depuis le %2 : %3</translation>
    </message>
    <message>
        <source>Batch times are of check batches only, the first of each day.</source>
        <translation>Les temps ne comptent que les séries de contrôle, la première de chaque jour.</translation>
    </message>
    <message>
        <source>Median seconds per batch by week: %1</source>
        <translation>Médiane des secondes par série, semaine par semaine : %1</translation>
    </message>
    <message>
        <source>Facts fluent by week: %1</source>
        <translation>Calculs sus, semaine par semaine : %1</translation>
    </message>
    <message>
        <source>KXB36 practice sheet</source>
        <translation>Fiche d’entraînement KXB36</translation>
    </message>
    <message>
        <source>Practice sheet: %1</source>
        <translation>Fiche d’entraînement : %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>Facts to practise at home</source>
        <translation>Calculs à travailler à la maison</translation>
    </message>
    <message>
        <source>The facts not yet known by heart, the most needed first: a few minutes a day, saying each fact and its answer aloud, helps more than a long time once.</source>
        <translation>Les calculs pas encore sus par cœur, les plus utiles d’abord : quelques minutes par jour, en disant chaque calcul et son résultat à voix haute, aident plus qu’une longue séance de temps en temps.</translation>
    </message>
    <message>
        <source>--pupil and --csv do not go together.</source>
        <translation>--pupil et --csv ne vont pas ensemble.</translation>
    </message>
    <message>
        <source>no pupil named &quot;%1&quot; in the logs.</source>
        <translation>aucun élève nommé « %1 » dans les journaux.</translation>
    </message>
    <message>
        <source>--grids goes with --csv, without --facts.</source>
        <translation>--grids va avec --csv, sans --facts.</translation>
    </message>
    <message>
        <source>%1: %2 facts fluent, the group&apos;s median %3</source>
        <translation>%1 : %2 calculs sus, médiane de la classe %3</translation>
    </message>
    <message>
        <source>Never practised</source>
        <translation>Jamais entraînés</translation>
    </message>
    <message numerus="yes">
        <source>%n pupils of the class list have no batch in the files read.</source>
        <translation>
            <numerusform>%n élève de la liste de classe n&apos;a aucune série dans les fichiers lus.</numerusform>
            <numerusform>%n élèves de la liste de classe n&apos;ont aucune série dans les fichiers lus.</numerusform>
        </translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>Class list names in several groups</source>
        <translation>Noms de la liste de classe dans plusieurs classes</translation>
    </message>
    <message numerus="yes">
        <source>%n pupils of the class list have no group there, and pupils of that name have practised in more than one group: each is taken as practised. Give their group in the class list to tell them apart.</source>
        <translation>
            <numerusform>%n élève de la liste de classe n&apos;y a pas de classe, et des élèves de ce nom se sont entraînés dans plus d&apos;une classe : il est compté comme entraîné. Indiquez sa classe dans la liste pour les distinguer.</numerusform>
            <numerusform>%n élèves de la liste de classe n&apos;y ont pas de classe, et des élèves de leur nom se sont entraînés dans plus d&apos;une classe : chacun est compté comme entraîné. Indiquez leur classe dans la liste pour les distinguer.</numerusform>
        </translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Classes</translation>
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
        <translation>Usage : kxb36-report FICHIER|DOSSIER... [-o FICHIER]
                     [--csv [--facts | --grids]] [--pupil &quot;NOM, PRÉNOM&quot;]
                     [--class-list FICHIER] [--focused]
                     [--not-practised-since DATE] [--lang LANGUE]
                     [-h | --help] [-v | --version]

Fait un rapport d’entraînement des élèves à partir des fichiers des résultats
de KXB36 (KXB36Data.txt) et des fichiers des calculs à côté d’eux
(KXB36Facts.txt) : une page de chaque classe et de chaque élève, la fiche d’un
élève pour ses parents, ou des lignes pour un tableur. Un dossier vaut pour
chaque fichier des résultats et des calculs qu’il contient, comme le dossier
commun des résultats.

Ce qui est écrit :
  -o, --output FICHIER
                     écrire dans FICHIER, remplacé une fois le rapport
                     complet (sinon sur la sortie standard)
      --csv          une ligne par série pour un tableur, au lieu d’une page
      --facts        avec --csv : une ligne par calcul répondu à la place
      --grids        avec --csv : une ligne par élève, opération et calcul à
                     la place
      --pupil &quot;NOM, PRÉNOM&quot;
                     la fiche de cet élève pour ses parents au lieu de la
                     page (« NOM, PRÉNOM, CLASSE » : celle de cette classe
                     seulement)

Qui et ce qui compte :
      --class-list FICHIER
                     nommer les élèves de cette liste de classe qui ne se
                     sont jamais entraînés ; sans elle,
                     kxb36-teacher/kxb36-class-list.txt d’un dossier indiqué
      --focused      ne prendre que les séries de contrôle pour les temps par
                     semaine, comme avec l’entraînement ciblé
      --not-practised-since DATE
                     les élèves sans entraînement le DATE (AAAA-MM-JJ) ou
                     après sont à surveiller, au lieu de ceux sans
                     entraînement dans les 7 derniers jours des fichiers

      --lang LANGUE
                     écrire en LANGUE (de, en, es, fr, nl) au lieu de la
                     langue de l’ordinateur
  -h, --help         afficher ce texte
  -v, --version      afficher la version et la licence

Code de sortie : 0 quand le rapport est écrit, 3 quand il est écrit mais
qu’un fichier ou un dossier n’a pas pu être lu, 1 quand rien n’a pu être lu
ou que le rapport ne peut pas être écrit, 2 pour une option fausse.

Exemples :
  kxb36-report room4/KXB36Data.txt library/KXB36Data.txt -o report.html
  kxb36-report /mnt/kxb36 --pupil &quot;Khan, Mia&quot; -o mia.html
  kxb36-report /mnt/kxb36 --csv --facts -o facts.csv

La page de manuel, man kxb36-report, en dit plus.
</translation>
    </message>
</context>
<context>
    <name>ResultsLog</name>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nom de fichier non valide</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Trop de fichiers ouverts</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Accès au fichier refusé</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Erreur d&apos;entrée-sortie %1</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 is a link</source>
        <translation>%1 est un lien</translation>
    </message>
    <message>
        <source>%1 has another name too (a hard link)</source>
        <translation>%1 porte aussi un autre nom (un lien physique)</translation>
    </message>
</context>
<context>
    <name>ScoreWindow</name>
    <message>
        <source>Score</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Inits</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>Addition Scores</source>
        <translation>Scores d&apos;addition</translation>
    </message>
    <message>
        <source>Recent addition scores</source>
        <translation>Derniers scores d&apos;addition</translation>
    </message>
    <message>
        <source>Multiplication Scores</source>
        <translation>Scores de multiplication</translation>
    </message>
    <message>
        <source>Recent multiplication scores</source>
        <translation>Derniers scores de multiplication</translation>
    </message>
</context>
<context>
    <name>TeacherFiles</name>
    <message>
        <source>owned by %1, in the shared folder, where every pupil account can write: a teacher&apos;s file is read only from %2</source>
        <translation>appartient à %1 et se trouve dans le dossier commun, où chaque compte d&apos;élève peut écrire : un fichier de l&apos;enseignant n&apos;est lu que dans %2</translation>
    </message>
    <message>
        <source>%1 can be written by every account</source>
        <translation>%1 peut être modifié par tous les comptes</translation>
    </message>
    <message>
        <source>%1 can be written by the group %2, a group of the shared folder</source>
        <translation>%1 peut être modifié par le groupe %2, un groupe du dossier commun</translation>
    </message>
    <message>
        <source>%1 can be written by the account %2 (an ACL entry)</source>
        <translation>%1 peut être modifié par le compte %2 (une entrée d&apos;ACL)</translation>
    </message>
    <message>
        <source>%1 can be written by the group %2 (an ACL entry)</source>
        <translation>%1 peut être modifié par le groupe %2 (une entrée d&apos;ACL)</translation>
    </message>
    <message>
        <source>%1 can be written by %2</source>
        <translation>%1 peut être modifié par %2</translation>
    </message>
    <message>
        <source>%1 is owned by %2, not by an administrator or the shared folder&apos;s owner</source>
        <translation>%1 appartient à %2, et non à un administrateur ni au propriétaire du dossier commun</translation>
    </message>
    <message>
        <source>%1 is owned by %2, who may not write in %3</source>
        <translation>%1 appartient à %2, qui n&apos;a pas le droit d&apos;écrire dans %3</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>who may write %1 cannot be told</source>
        <translation>impossible de savoir qui peut modifier %1</translation>
    </message>
    <message>
        <source>%1 is not text</source>
        <translation>%1 n&apos;est pas du texte</translation>
    </message>
    <message>
        <source>%1 is larger than %2 KB</source>
        <translation>%1 dépasse %2 Ko</translation>
    </message>
</context>
</TS>
