<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>HelpWindow</name>
    <message>
        <source>KXB36 Help</source>
        <translation>Aide de KXB36</translation>
    </message>
</context>
<context>
    <name>LogRecord</name>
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
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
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
    <name>main</name>
    <message>
        <source>Speak LANGUAGE (de, en, es, fr, nl) instead of the desktop&apos;s language.</source>
        <translation>Utiliser la langue LANGUAGE (de, en, es, fr, nl) au lieu de celle du bureau.</translation>
    </message>
</context>
</TS>
