<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>ClassList</name>
    <message>
        <source>surname or first name missing</source>
        <translation>falta el apellido o el nombre</translation>
    </message>
    <message>
        <source>a name or group longer than %1 characters</source>
        <translation>un nombre o grupo de más de %1 caracteres</translation>
    </message>
    <message>
        <source>%1 is larger than 1 MB</source>
        <translation>%1 ocupa más de 1 MB</translation>
    </message>
</context>
<context>
    <name>ClockWarning</name>
    <message>
        <source>January</source>
        <translation>enero</translation>
    </message>
    <message>
        <source>February</source>
        <translation>febrero</translation>
    </message>
    <message>
        <source>March</source>
        <translation>marzo</translation>
    </message>
    <message>
        <source>April</source>
        <translation>abril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mayo</translation>
    </message>
    <message>
        <source>June</source>
        <translation>junio</translation>
    </message>
    <message>
        <source>July</source>
        <translation>julio</translation>
    </message>
    <message>
        <source>August</source>
        <translation>agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>septiembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>octubre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>noviembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>diciembre</translation>
    </message>
    <message>
        <source>Please contact program author: Error 040919a</source>
        <translation>Por favor, avisa al autor del programa: error 040919a</translation>
    </message>
    <message>
        <source>The computer thinks the date is %1 %2, and that the time is %3:%4.

If this is wrong by more than an hour, please stop the program and reset the system clock if you are allowed to do so. Otherwise, please advise an administrator. You can use the program, but the data will be logged with incorrect dates or times.</source>
        <translation>El ordenador cree que hoy es %2 de %1 y que son las %3:%4.

Si esto está mal por más de una hora, cierra el programa y pon bien el reloj del ordenador si te dejan hacerlo. Si no, avisa a la persona que cuida del ordenador. Puedes usar el programa, pero tus resultados se guardarán con la fecha o la hora mal.</translation>
    </message>
</context>
<context>
    <name>ComputerLog</name>
    <message>
        <source>The shared results folder %1 cannot be reached (%2).
Results are kept on this computer, in %3, for now. Please tell your teacher.</source>
        <translation>No se puede llegar a la carpeta común de resultados %1 (%2).
Por ahora, los resultados se guardan en este ordenador, en %3. Por favor, díselo a tu profesor o profesora.</translation>
    </message>
</context>
<context>
    <name>FactRecord</name>
    <message>
        <source>%1 fields instead of 12 (a &quot;^&quot; typed into a name?)</source>
        <translation>%1 campos en lugar de 12 (¿un «^» escrito en un nombre?)</translation>
    </message>
    <message>
        <source>field 6, the operation, is neither A nor M</source>
        <translation>el campo 6, la operación, no es ni A ni M</translation>
    </message>
    <message>
        <source>field 7, the row, is not a number from 1 to 20</source>
        <translation>el campo 7, la fila, no es un número de 1 a 20</translation>
    </message>
    <message>
        <source>field 8, the left operand, is not a digit</source>
        <translation>el campo 8, el número de la izquierda, no es una cifra</translation>
    </message>
    <message>
        <source>field 9, the right operand, is not a digit</source>
        <translation>el campo 9, el número de la derecha, no es una cifra</translation>
    </message>
    <message>
        <source>field 10, the milliseconds, is not a number from 0 to %1</source>
        <translation>el campo 10, los milisegundos, no es un número de 0 a %1</translation>
    </message>
    <message>
        <source>field 11, the wrong tries, is not a number from 0 to %1</source>
        <translation>el campo 11, los intentos fallidos, no es un número de 0 a %1</translation>
    </message>
    <message>
        <source>field 12, how the row was passed, is neither R nor P</source>
        <translation>el campo 12, cómo se pasó la fila, no es ni R ni P</translation>
    </message>
    <message numerus="yes">
        <source>%n fields instead of 12</source>
        <translation>
            <numerusform>%n campo en lugar de 12</numerusform>
            <numerusform>%n campos en lugar de 12</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>KXB36 Help</source>
        <translation>Ayuda de KXB36</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>unknown language &quot;%1&quot;; the languages are %2.</source>
        <translation>idioma desconocido «%1»; los idiomas son %2.</translation>
    </message>
</context>
<context>
    <name>LineCodec</name>
    <message>
        <source>empty line</source>
        <translation>línea vacía</translation>
    </message>
    <message>
        <source>byte 0x%1 is not text</source>
        <translation>el byte 0x%1 no es texto</translation>
    </message>
    <message>
        <source>field 1, the date, is not a whole number of days</source>
        <translation>el campo 1, la fecha, no es un número entero de días</translation>
    </message>
    <message>
        <source>field 2, the time of day, is not a number from 0 to 999</source>
        <translation>el campo 2, la hora, no es un número de 0 a 999</translation>
    </message>
</context>
<context>
    <name>LogRecord</name>
    <message>
        <source>%1 fields instead of 9 (a &quot;^&quot; typed into a name?)</source>
        <translation>%1 campos en lugar de 9 (¿un «^» escrito en un nombre?)</translation>
    </message>
    <message>
        <source>field 8, the operation, is neither A nor M</source>
        <translation>el campo 8, la operación, no es ni A ni M</translation>
    </message>
    <message>
        <source>field 9, the seconds, is not a number from 0 to %1</source>
        <translation>el campo 9, los segundos, no es un número de 0 a %1</translation>
    </message>
    <message numerus="yes">
        <source>%n fields instead of 9</source>
        <translation>
            <numerusform>%n campo en lugar de 9</numerusform>
            <numerusform>%n campos en lugar de 9</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>It would be better to finish the set first.
Finish set?</source>
        <translation>Sería mejor terminar la serie primero.
¿Terminar la serie?</translation>
    </message>
    <message>
        <source>Months since birth: %1</source>
        <translation>Meses desde el cumpleaños: %1</translation>
    </message>
    <message>
        <source>Click &quot;Change User&quot; button</source>
        <translation>Haz clic en &quot;Otro alumno&quot;</translation>
    </message>
    <message>
        <source>The times of each problem could not be kept in %1: %2.</source>
        <translation>No se han podido guardar los tiempos de cada operación en %1: %2.</translation>
    </message>
    <message>
        <source>The program was supplied with a help file. That seems
to be missing from your machine. Reinstall, if you want the help. If you
don&apos;t have the install file, go to the author&apos;s website for a new copy.
You can learn the location of the website via the copyright button</source>
        <translation>El programa trae un archivo de ayuda. Parece que
falta en este ordenador. Vuelve a instalarlo si quieres la ayuda. Si no
tienes el archivo de instalación, busca una copia nueva en la web del autor.
La dirección de la web está en el botón del copyright</translation>
    </message>
    <message>
        <source>Nine times anything is &quot;easy&quot;....
The first digit is always one less than the number you are multiplying by,
   e.g. 9x6 is fifty something.
The second is whatever you add to the first to make 9....
    9x6=54,  9x7= 63,  9x8=72
But! You have to KNOW them... but being able
                   to work them out should be a start!</source>
        <translation>Nueve por cualquier número es &quot;fácil&quot;....
La primera cifra siempre es uno menos que el número por el que multiplicas,
   p. ej. 9x6 es cincuenta y algo.
La segunda es lo que le falta a la primera para llegar a 9....
    9x6=54,  9x7= 63,  9x8=72
¡Pero tienes que SABÉRTELAS DE MEMORIA... aunque saber
                   calcularlas ya es un buen comienzo!</translation>
    </message>
    <message>
        <source>KXB36 drills the addition and multiplication facts from 0 + 0 to 9 x 9, twenty problems to a batch.</source>
        <translation>KXB36 practica las tablas de sumar y de multiplicar de 0 + 0 a 9 x 9, veinte operaciones por serie.</translation>
    </message>
    <message>
        <source>Version of %1.</source>
        <translation>Versión del %1.</translation>
    </message>
    <message>
        <source>Free software: you may share and change it under the GNU General Public License, version 3 or later (GPL-3.0-or-later). It comes without any warranty.</source>
        <translation>Software libre: puedes compartirlo y cambiarlo según la GNU General Public License, versión 3 o posterior (GPL-3.0-or-later). Se ofrece sin ninguna garantía.</translation>
    </message>
    <message>
        <source>Every finished batch is added as one line to the results log:</source>
        <translation>Cada serie terminada añade una línea al archivo de resultados:</translation>
    </message>
    <message>
        <source>You can fax me on</source>
        <translation>Puede enviarme un fax al</translation>
    </message>
    <message>
        <source>       no number: please report a problem to your teacher,</source>
        <translation>       ningún número: si algo no funciona, díselo a tu profesor o profesora,</translation>
    </message>
    <message>
        <source>       who will pass it on to whoever looks after this computer.</source>
        <translation>       que se lo dirá a quien cuida de este ordenador.</translation>
    </message>
    <message>
        <source>  Now........

  Click &quot;Go&quot; for another batch... Maybe you can get a better score,
 
   - - - or - - - 

  Click &quot;Change User&quot; to prevent someone else&apos;s typing being blamed
  on you!</source>
        <translation>  Y ahora........

  Haz clic en &quot;Vamos&quot; para otra serie... A lo mejor eres más rápido,
 
   - - - o - - - 

  ¡Haz clic en &quot;Otro alumno&quot; para que nadie más escriba
  con tu nombre!</translation>
    </message>
    <message>
        <source>&amp;Go!</source>
        <translation>¡&amp;Vamos!</translation>
    </message>
    <message>
        <source>&lt;&lt;--- Click to start test.</source>
        <translation>&lt;&lt;--- Haz clic para empezar.</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>9&amp;s</source>
        <translation>&amp;9</translation>
    </message>
    <message>
        <source>Change User</source>
        <translation>Otro alumno</translation>
    </message>
    <message>
        <source>&amp;Addition</source>
        <translation>S&amp;umas</translation>
    </message>
    <message>
        <source>&amp;Multiplication</source>
        <translation>&amp;Multiplicar</translation>
    </message>
    <message>
        <source>KXB36, version %1 (Uses PN23vok ver. %2 and PN21vok ver. %3)</source>
        <translation>KXB36, versión %1 (usa PN23vok versión %2 y PN21vok versión %3)</translation>
    </message>
    <message>
        <source>&lt;&lt;--- Click to start exercise.</source>
        <translation>&lt;&lt;--- Haz clic para empezar.</translation>
    </message>
    <message>
        <source>There is no penalty for mistakes.</source>
        <translation>Equivocarse no pasa nada.</translation>
    </message>
    <message>
        <source>times</source>
        <translation>por</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>más</translation>
    </message>
    <message numerus="yes">
        <source>It took %n seconds to answer the questions.</source>
        <translation>
            <numerusform>Has tardado %n segundo en contestar.</numerusform>
            <numerusform>Has tardado %n segundos en contestar.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do not close if you just want to give someone else a turn.
Close program?</source>
        <translation>No cierres si solo quieres dejar el turno a otro alumno.
¿Cerrar el programa?</translation>
    </message>
    <message>
        <source>If you want to give someone else a turn,
or if you are leaving computer,
click on Change User.</source>
        <translation>Si quieres dejar el turno a otro alumno
o si te vas del ordenador,
haz clic en &quot;Otro alumno&quot;.</translation>
    </message>
    <message>
        <source>x</source>
        <comment>the multiplication sign, as this language&apos;s schools write it</comment>
        <translation>×</translation>
    </message>
    <message>
        <source>Your own practice. No penalty for mistakes.</source>
        <translation>Tu propia práctica. Equivocarse no pasa nada.</translation>
    </message>
    <message>
        <source>You now know %1 of the 100 multiplication facts by heart.</source>
        <translation>Ya te sabes de memoria %1 de las 100 multiplicaciones.</translation>
    </message>
    <message>
        <source>You now know %1 of the 100 addition facts by heart.</source>
        <translation>Ya te sabes de memoria %1 de las 100 sumas.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
</context>
<context>
    <name>ProgressReport</name>
    <message>
        <source>No results log was found.

This computer names no shared results folder (in %1), and %2 does not exist yet: it is made when a pupil finishes a batch on this computer.</source>
        <translation>No se ha encontrado ningún archivo de resultados.

Este ordenador no indica ninguna carpeta común de resultados (en %1), y %2 aún no existe: se crea cuando un alumno termina una serie en este ordenador.</translation>
    </message>
    <message>
        <source>KXB36 progress report</source>
        <translation>Informe de progreso de KXB36</translation>
    </message>
    <message>
        <source>Making the progress report from %1 ...</source>
        <translation>Creando el informe de progreso a partir de %1 ...</translation>
    </message>
    <message>
        <source>The report program %1 could not be started: %2</source>
        <translation>No se ha podido iniciar el programa de informes %1: %2</translation>
    </message>
    <message>
        <source>kxb36-report stopped before the page was written.</source>
        <translation>kxb36-report se detuvo antes de escribir la página.</translation>
    </message>
    <message>
        <source>kxb36-report ended with status %1.</source>
        <translation>kxb36-report terminó con el estado %1.</translation>
    </message>
    <message>
        <source>The progress report of %1 could not be made:

%2</source>
        <translation>No se ha podido crear el informe de progreso de %1:

%2</translation>
    </message>
    <message>
        <source>The progress report was written to %1, but no web browser could be started to show it.</source>
        <translation>El informe de progreso se ha escrito en %1, pero no se ha podido iniciar ningún navegador web para mostrarlo.</translation>
    </message>
</context>
<context>
    <name>PupilDialog</name>
    <message>
        <source>Jan</source>
        <translation>ene.</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>feb.</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>mar.</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>abr.</translation>
    </message>
    <message>
        <source>May</source>
        <translation>may.</translation>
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
        <translation>ago.</translation>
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
        <translation>dic.</translation>
    </message>
    <message>
        <source>Your first name:</source>
        <translation>Tu nombre:</translation>
    </message>
    <message>
        <source>Your surname (e.g.  Smith)</source>
        <translation>Tus apellidos (p. ej.  García)</translation>
    </message>
    <message>
        <source>What group are you in? (e.g. 6 for &quot;year 6&quot;)</source>
        <translation>¿Tu curso? (p. ej. 3 para &quot;3.º&quot;)</translation>
    </message>
    <message>
        <source>What day of the month is your birthday? (Number)</source>
        <translation>¿Qué día del mes es tu cumpleaños? (número)</translation>
    </message>
    <message>
        <source>(The birthday information is to allow the machine to work</source>
        <translation>(Con tu cumpleaños, el ordenador puede calcular tu edad</translation>
    </message>
    <message>
        <source>out your age to the nearest month)</source>
        <translation>al mes exacto.)</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Cumpleaños</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Edad</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otra</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Listo</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>%1 s guide</source>
        <translation>guía %1 s</translation>
    </message>
    <message>
        <source>(no name given)</source>
        <translation>(sin nombre)</translation>
    </message>
    <message>
        <source>passed over</source>
        <translation>saltada</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>latest batch of %1 over %2 s: %3 s</source>
        <translation>última serie (%1) de más de %2 s: %3 s</translation>
    </message>
    <message>
        <source>latest %1 batches of %2 over %3 s: %4 s</source>
        <translation>últimas %1 series (%2) de más de %3 s: %4 s</translation>
    </message>
    <message>
        <source>%1 facts over %2 s: %3</source>
        <translation>operaciones (%1) de más de %2 s: %3</translation>
    </message>
    <message>
        <source>no practice since %1</source>
        <translation>sin practicar desde el %1</translation>
    </message>
    <message>
        <source>no practice on or after %1</source>
        <translation>sin practicar el %1 ni después</translation>
    </message>
    <message>
        <source>no practice in the last %1 days of the files, %2 to %3</source>
        <translation>sin practicar en los últimos %1 días de los archivos, del %2 al %3</translation>
    </message>
    <message>
        <source>A pupil is listed whose latest %1 batches of an operation all took over %2 seconds, who has facts with a recent time over %3 seconds, or with %4.</source>
        <translation>Aparece un alumno cuyas últimas %1 series de una operación duraron todas más de %2 segundos, que tiene operaciones con un tiempo reciente de más de %3 segundos, o con: %4.</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>Necesita atención</translation>
    </message>
    <message>
        <source>Nobody.</source>
        <translation>Nadie.</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Alumno</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Por qué</translation>
    </message>
    <message>
        <source>No facts file was given, so there are no times per fact. The program writes one, %1, beside each log: per-fact times start with the first facts file.</source>
        <translation>No se ha dado ningún archivo de operaciones, así que no hay tiempos por operación. El programa escribe uno, %1, junto a cada registro: los tiempos por operación empiezan con el primer archivo de operaciones.</translation>
    </message>
    <message>
        <source>A fact&apos;s time is the median of its last %1 answers, where a fact passed over counts as slower than any answer; a line found more than once counts once. The fluency guide is about %2 seconds a fact.</source>
        <translation>El tiempo de una operación es la mediana de sus últimas %1 respuestas; una operación saltada cuenta como más lenta que cualquier respuesta, y una línea encontrada más de una vez cuenta una vez. La guía es de unos %2 segundos por operación.</translation>
    </message>
    <message>
        <source>Hardest facts</source>
        <translation>Operaciones más difíciles</translation>
    </message>
    <message>
        <source>The group&apos;s %1 facts</source>
        <translation>Operaciones del curso (%1)</translation>
    </message>
    <message>
        <source>Slowest facts</source>
        <translation>Operaciones más lentas</translation>
    </message>
    <message>
        <source>Passed over, %1 to %2</source>
        <translation>Saltadas, del %1 al %2</translation>
    </message>
    <message>
        <source>None.</source>
        <translation>Ninguna.</translation>
    </message>
    <message>
        <source>%1, last on %2</source>
        <translation>%1, la última vez el %2</translation>
    </message>
    <message>
        <source>Addition: recent seconds per fact</source>
        <translation>Sumas: segundos recientes por operación</translation>
    </message>
    <message>
        <source>Multiplication: recent seconds per fact</source>
        <translation>Multiplicar: segundos recientes por operación</translation>
    </message>
    <message>
        <source>Recent seconds per %1 fact of %2</source>
        <translation>Segundos recientes por operación (%1) de %2</translation>
    </message>
    <message>
        <source>, median of %1</source>
        <translation>, mediana de %1</translation>
    </message>
    <message>
        <source>, %1 passed over</source>
        <translation>, %1 saltadas</translation>
    </message>
    <message>
        <source>no results log (%1) or facts file (%2) found in %3</source>
        <translation>no se ha encontrado ningún registro de resultados (%1) ni archivo de operaciones (%2) en %3</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>it is a pipe, not a file</source>
        <translation>es una tubería, no un archivo</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>es un dispositivo, no un archivo</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>a byte that is not text</source>
        <translation>un byte que no es texto</translation>
    </message>
    <message>
        <source>fewer than 12 fields</source>
        <translation>menos de 12 campos</translation>
    </message>
    <message>
        <source>more than 12 fields</source>
        <translation>más de 12 campos</translation>
    </message>
    <message>
        <source>fewer than 9 fields</source>
        <translation>menos de 9 campos</translation>
    </message>
    <message>
        <source>more than 9 fields</source>
        <translation>más de 9 campos</translation>
    </message>
    <message>
        <source>longer than %1 bytes</source>
        <translation>más de %1 bytes</translation>
    </message>
    <message>
        <source>last line has no line end and may be cut short</source>
        <translation>la última línea no tiene fin de línea y puede estar cortada</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>no se puede leer %1: %2</translation>
    </message>
    <message>
        <source>%1 line %2: %3</source>
        <translation>%1 línea %2: %3</translation>
    </message>
    <message>
        <source>%1 lines %2-%3: %4</source>
        <translation>%1 líneas %2-%3: %4</translation>
    </message>
    <message>
        <source>Try --help.</source>
        <translation>Prueba --help.</translation>
    </message>
    <message>
        <source>no log given.</source>
        <translation>no se ha dado ningún registro.</translation>
    </message>
    <message>
        <source>more than one output file given.</source>
        <translation>se ha dado más de un archivo de salida.</translation>
    </message>
    <message>
        <source>--facts goes with --csv.</source>
        <translation>--facts va con --csv.</translation>
    </message>
    <message>
        <source>--not-practised-since needs a date such as 2026-12-14, not &quot;%1&quot;.</source>
        <translation>--not-practised-since necesita una fecha como 2026-12-14, no «%1».</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>la salida estándar</translation>
    </message>
    <message>
        <source>cannot write %1: it is the log %2</source>
        <translation>no se puede escribir %1: es el registro %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>passed over %1</source>
        <translation>pasada por alto: %1</translation>
    </message>
    <message>
        <source>cannot write the report: %1</source>
        <translation>no se puede escribir el informe: %1</translation>
    </message>
    <message>
        <source>No group given</source>
        <translation>Sin curso</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Curso %1</translation>
    </message>
    <message>
        <source>no batch</source>
        <translation>ninguna serie</translation>
    </message>
    <message>
        <source>Best, median and latest are seconds per batch of twenty problems.</source>
        <translation>Mejor, mediana y última son segundos por serie de veinte operaciones.</translation>
    </message>
    <message>
        <source>Surname</source>
        <translation>Apellido</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Sumas</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplicar</translation>
    </message>
    <message>
        <source>Batches</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Mejor</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Mediana</translation>
    </message>
    <message>
        <source>Latest</source>
        <translation>Última</translation>
    </message>
    <message>
        <source>Last batch</source>
        <translation>Última serie</translation>
    </message>
    <message>
        <source>no results log</source>
        <translation>ningún registro de resultados</translation>
    </message>
    <message>
        <source>Quit records (999 seconds) are not batches and are not counted.</source>
        <translation>Las líneas de salida (999 segundos) no son series y no se cuentan.</translation>
    </message>
    <message>
        <source>Fluency guide: twenty problems at about 3 seconds each make a batch of about %1 seconds. The dotted green line in each chart marks %1 seconds.</source>
        <translation>Guía de soltura: veinte operaciones de unos 3 segundos cada una hacen una serie de unos %1 segundos. La línea verde de puntos de cada gráfico marca %1 segundos.</translation>
    </message>
    <message>
        <source>Lines passed over</source>
        <translation>Líneas pasadas por alto</translation>
    </message>
    <message>
        <source>None: every line was read.</source>
        <translation>Ninguna: se leyeron todas las líneas.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>KXB36 practice report</source>
        <translation>Informe de práctica de KXB36</translation>
    </message>
    <message>
        <source>Practice report</source>
        <translation>Informe de práctica</translation>
    </message>
    <message>
        <source>addition</source>
        <translation>sumas</translation>
    </message>
    <message>
        <source>multiplication</source>
        <translation>multiplicar</translation>
    </message>
    <message>
        <source>Clocks to check</source>
        <translation>Relojes que revisar</translation>
    </message>
    <message>
        <source>Some lines are dated after today, %1: the computer that wrote them had a wrong date. They count with the date they have, but they do not decide who has practised lately. Set the clock of the computer each file comes from.</source>
        <translation>Algunas líneas tienen una fecha posterior a hoy, %1: el ordenador que las escribió tenía la fecha mal. Cuentan con la fecha que tienen, pero no deciden quién ha practicado últimamente. Pon en hora el reloj del ordenador del que viene cada archivo.</translation>
    </message>
    <message>
        <source>Lines dated after today</source>
        <translation>Líneas con fecha posterior a hoy</translation>
    </message>
    <message>
        <source>Latest date</source>
        <translation>Fecha más reciente</translation>
    </message>
    <message numerus="yes">
        <source>check the clock of the computer that wrote %1: %n lines dated after today (%2), the latest %3</source>
        <translation>
            <numerusform>revisa el reloj del ordenador que escribió %1: %n línea con fecha posterior a hoy (%2), del %3</numerusform>
            <numerusform>revisa el reloj del ordenador que escribió %1: %n líneas con fecha posterior a hoy (%2), la más reciente del %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>y %n más</numerusform>
            <numerusform>y %n más</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Times per fact from %1: %n fact lines read, %2 to %3. Per-fact times start with the first facts file, on %2; batches before it have none.</source>
        <translation>
            <numerusform>Tiempos por operación de %1: %n línea de operaciones leída, del %2 al %3. Los tiempos por operación empiezan con el primer archivo de operaciones, el %2; las series anteriores no tienen.</numerusform>
            <numerusform>Tiempos por operación de %1: %n líneas de operaciones leídas, del %2 al %3. Los tiempos por operación empiezan con el primer archivo de operaciones, el %2; las series anteriores no tienen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Times per fact from %1: %n fact lines read.</source>
        <translation>
            <numerusform>Tiempos por operación de %1: %n línea de operaciones leída.</numerusform>
            <numerusform>Tiempos por operación de %1: %n líneas de operaciones leídas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2, %3 of %n pupils over %4 s</source>
        <translation>
            <numerusform>%1: %2, %3 de %n alumno de más de %4 s</numerusform>
            <numerusform>%1: %2, %3 de %n alumnos de más de %4 s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The group&apos;s %1 facts: median seconds of %n pupils</source>
        <translation>
            <numerusform>Operaciones del curso (%1): mediana de segundos de %n alumno</numerusform>
            <numerusform>Operaciones del curso (%1): mediana de segundos de %n alumnos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Each cell: the median of the recent seconds of the %n pupils with %1 facts</source>
        <translation>
            <numerusform>Cada casilla: los segundos recientes del único alumno con operaciones (%1)</numerusform>
            <numerusform>Cada casilla: la mediana de los segundos recientes de los %n alumnos con operaciones (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n more lines not listed: %2</source>
        <translation>
            <numerusform>%1: %n línea más sin listar: %2</numerusform>
            <numerusform>%1: %n líneas más sin listar: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n finished batches</source>
        <translation>
            <numerusform>%n serie terminada</numerusform>
            <numerusform>%n series terminadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>by %n pupils</source>
        <translation>
            <numerusform>de %n alumno</numerusform>
            <numerusform>de %n alumnos</numerusform>
        </translation>
    </message>
    <message>
        <source>From %1: %2 %3, %4 to %5.</source>
        <translation>De %1: %2 %3, del %4 al %5.</translation>
    </message>
    <message>
        <source>From %1: %2 %3.</source>
        <translation>De %1: %2 %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines that another log holds as often are not counted again.</source>
        <translation>
            <numerusform>%n línea que otro registro contiene las mismas veces no se cuenta de nuevo.</numerusform>
            <numerusform>%n líneas que otro registro contiene las mismas veces no se cuentan de nuevo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines could not be read as results and count nowhere.</source>
        <translation>
            <numerusform>%n línea no se pudo leer como resultado y no cuenta en ningún sitio.</numerusform>
            <numerusform>%n líneas no se pudieron leer como resultados y no cuentan en ningún sitio.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more</source>
        <translation>
            <numerusform>%n más</numerusform>
            <numerusform>%n más</numerusform>
        </translation>
    </message>
    <message>
        <source>facts of a batch that none of the logs read holds</source>
        <translation>operaciones de una serie que no está en ninguno de los registros leídos</translation>
    </message>
    <message>
        <source>Files and folders not read</source>
        <translation>Archivos y carpetas sin leer</translation>
    </message>
    <message numerus="yes">
        <source>%n files or folders could not be read: what they hold is missing from this report.</source>
        <translation>
            <numerusform>%n archivo o carpeta no se pudo leer: lo que contiene falta en este informe.</numerusform>
            <numerusform>%n archivos o carpetas no se pudieron leer: lo que contienen falta en este informe.</numerusform>
        </translation>
    </message>
    <message>
        <source>File or folder</source>
        <translation>Archivo o carpeta</translation>
    </message>
    <message>
        <source>Fluent: %1 of 100 facts, framed with a ✓. An empty cell: not yet seen; the others are being learnt.</source>
        <translation>Dominadas: %1 de 100 operaciones, enmarcadas con ✓. Una casilla vacía: aún no vista; las demás se están aprendiendo.</translation>
    </message>
    <message numerus="yes">
        <source>%1: latest %n batches over %2 s</source>
        <translation>
            <numerusform>%1: última serie de más de %2 s</numerusform>
            <numerusform>%1: últimas %n series de más de %2 s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n facts over %1 s</source>
        <translation>
            <numerusform>%n operación de más de %1 s</numerusform>
            <numerusform>%n operaciones de más de %1 s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>not practised for %n days</source>
        <translation>
            <numerusform>sin practicar desde hace %n día</numerusform>
            <numerusform>sin practicar desde hace %n días</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: median %2 of 100 facts fluent (middle half %3 to %4, all %5 to %6); at the end of the first week, %7: %8, so %9 since.</source>
        <translation>%1: mediana de %2 de 100 operaciones dominadas (mitad central de %3 a %4, todos de %5 a %6); al final de la primera semana, %7: %8, así que %9 desde entonces.</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>every pupil</source>
        <translation>cada alumno</translation>
    </message>
    <message>
        <source>A fact is fluent as focused practice takes it: its last answer in each order right at the first try within %1 s, and its first answer of the day so on at least two of the last three days it was practised. 7 × 8 and 8 × 7 are two of the 100 facts.</source>
        <translation>Una operación está dominada como la entiende la práctica dirigida: su última respuesta en cada orden, correcta al primer intento en %1 s como mucho, y su primera respuesta del día igual al menos dos de los tres últimos días en que se practicó. 7 × 8 y 8 × 7 son dos de las 100 operaciones.</translation>
    </message>
    <message>
        <source>%1: overview</source>
        <translation>%1: resumen</translation>
    </message>
    <message numerus="yes">
        <source>%n pupils</source>
        <translation>
            <numerusform>%n alumno</numerusform>
            <numerusform>%n alumnos</numerusform>
        </translation>
    </message>
    <message>
        <source>Ranked by need: the pupils with the most reasons first, then those with the fewest facts fluent.</source>
        <translation>Ordenados por necesidad: primero los alumnos con más motivos, luego los que dominan menos operaciones.</translation>
    </message>
    <message>
        <source>Fluent +</source>
        <translation>Dominadas +</translation>
    </message>
    <message>
        <source>Fluent ×</source>
        <translation>Dominadas ×</translation>
    </message>
    <message>
        <source>Teach next: %1</source>
        <translation>Enseñar a continuación: %1</translation>
    </message>
    <message>
        <source>none has met it</source>
        <translation>ningún alumno la ha visto aún</translation>
    </message>
    <message>
        <source>their median %1 s</source>
        <translation>su mediana %1 s</translation>
    </message>
    <message>
        <source>Also typed as %1; counted as one pupil, since names are matched without regard to case, blanks, how accents are typed or characters that do not show.</source>
        <translation>También escrito como %1; contado como un solo alumno, porque los nombres se comparan sin tener en cuenta mayúsculas, espacios, la forma de escribir los acentos ni los caracteres invisibles.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 of %n pupils not fluent; %3</source>
        <translation>
            <numerusform>%1: %2 de %n alumno no la domina; %3</numerusform>
            <numerusform>%1: %2 de %n alumnos no la dominan; %3</numerusform>
        </translation>
    </message>
    <message>
        <source>facts fluent</source>
        <translation>operaciones dominadas</translation>
    </message>
    <message>
        <source>%1 s to %2 s a batch</source>
        <translation>de %1 s a %2 s por serie</translation>
    </message>
    <message>
        <source>%1 to %2 facts fluent</source>
        <translation>de %1 a %2 operaciones dominadas</translation>
    </message>
    <message>
        <source>%1 since %2: %3</source>
        <translation>%1 desde el %2: %3</translation>
    </message>
    <message>
        <source>Batch times are of check batches only, the first of each day.</source>
        <translation>Los tiempos son solo de las series de control, la primera de cada día.</translation>
    </message>
    <message>
        <source>Median seconds per batch by week: %1</source>
        <translation>Mediana de segundos por serie, semana a semana: %1</translation>
    </message>
    <message>
        <source>Facts fluent by week: %1</source>
        <translation>Operaciones dominadas, semana a semana: %1</translation>
    </message>
    <message>
        <source>KXB36 practice sheet</source>
        <translation>Hoja de práctica de KXB36</translation>
    </message>
    <message>
        <source>Practice sheet: %1</source>
        <translation>Hoja de práctica: %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>Facts to practise at home</source>
        <translation>Operaciones para practicar en casa</translation>
    </message>
    <message>
        <source>The facts not yet known by heart, the most needed first: a few minutes a day, saying each fact and its answer aloud, helps more than a long time once.</source>
        <translation>Las operaciones que aún no se sabe de memoria, las más necesarias primero: unos minutos al día, diciendo en voz alta cada operación y su resultado, ayudan más que mucho tiempo de una vez.</translation>
    </message>
    <message>
        <source>--pupil and --csv do not go together.</source>
        <translation>--pupil y --csv no van juntos.</translation>
    </message>
    <message>
        <source>no pupil named &quot;%1&quot; in the logs.</source>
        <translation>ningún alumno llamado «%1» en los registros.</translation>
    </message>
    <message>
        <source>--grids goes with --csv, without --facts.</source>
        <translation>--grids va con --csv, sin --facts.</translation>
    </message>
    <message>
        <source>%1: %2 facts fluent, the group&apos;s median %3</source>
        <translation>%1: %2 operaciones dominadas, mediana del curso %3</translation>
    </message>
    <message>
        <source>Never practised</source>
        <translation>Nunca han practicado</translation>
    </message>
    <message numerus="yes">
        <source>%n pupils of the class list have no batch in the files read.</source>
        <translation>
            <numerusform>%n alumno de la lista de clase no tiene ninguna serie en los archivos leídos.</numerusform>
            <numerusform>%n alumnos de la lista de clase no tienen ninguna serie en los archivos leídos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Curso</translation>
    </message>
    <message>
        <source>Class list names in several groups</source>
        <translation>Nombres de la lista de clase en varios cursos</translation>
    </message>
    <message numerus="yes">
        <source>%n pupils of the class list have no group there, and pupils of that name have practised in more than one group: each is taken as practised. Give their group in the class list to tell them apart.</source>
        <translation>
            <numerusform>%n alumno de la lista de clase no tiene curso en ella, y alumnos de ese nombre han practicado en más de un curso: se cuenta como que ha practicado. Indique su curso en la lista de clase para distinguirlos.</numerusform>
            <numerusform>%n alumnos de la lista de clase no tienen curso en ella, y alumnos de su nombre han practicado en más de un curso: cada uno se cuenta como que ha practicado. Indique su curso en la lista de clase para distinguirlos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Cursos</translation>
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
        <translation>Uso: kxb36-report ARCHIVO|CARPETA... [-o ARCHIVO] [--csv [--facts | --grids]]
                  [--pupil &quot;APELLIDO, NOMBRE&quot;] [--class-list ARCHIVO]
                  [--focused] [--not-practised-since FECHA]
                  [--lang IDIOMA] [-h | --help] [-v | --version]

Hace un informe de práctica de los alumnos a partir de los registros de
resultados de KXB36 (KXB36Data.txt) y de los archivos de operaciones que hay
junto a ellos (KXB36Facts.txt): una página de cada curso y de cada alumno, la
hoja de un alumno para sus padres, o filas para una hoja de cálculo. Una
carpeta vale por cada registro y cada archivo de operaciones que contenga,
como la carpeta común de resultados.

Qué se escribe:
  -o, --output ARCHIVO
                     escribir en ARCHIVO, que se sustituye cuando el informe
                     está completo (sin él, en la salida estándar)
      --csv          una fila por serie para una hoja de cálculo, en lugar
                     de una página
      --facts        con --csv: en su lugar, una fila por operación
                     respondida
      --grids        con --csv: en su lugar, una fila por alumno, operación
                     y cálculo
      --pupil &quot;APELLIDO, NOMBRE&quot;
                     la hoja de ese alumno para sus padres en lugar de la
                     página («APELLIDO, NOMBRE, CURSO»: solo la de ese curso)

Quién y qué cuenta:
      --class-list ARCHIVO
                     nombrar a los alumnos de esta lista de clase que nunca
                     han practicado; sin ella, se usa
                     kxb36-teacher/kxb36-class-list.txt de una carpeta
                     indicada
      --focused      tomar solo las series de control para los tiempos por
                     semana, como con la práctica dirigida
      --not-practised-since FECHA
                     necesitan atención los alumnos que no han practicado el
                     día FECHA (AAAA-MM-DD) ni después, en lugar de los que
                     no han practicado en los últimos 7 días de los archivos

      --lang IDIOMA
                     escribir en IDIOMA (de, en, es, fr, nl) en lugar del
                     idioma del ordenador
  -h, --help         mostrar este texto
  -v, --version      mostrar la versión y la licencia

Estado de salida: 0 cuando el informe se ha escrito, 3 cuando se ha escrito
pero un archivo o una carpeta no se pudo leer, 1 cuando no se pudo leer nada
o no se puede escribir el informe, 2 para una opción errónea.

Ejemplos:
  kxb36-report room4/KXB36Data.txt library/KXB36Data.txt -o report.html
  kxb36-report /mnt/kxb36 --pupil &quot;Khan, Mia&quot; -o mia.html
  kxb36-report /mnt/kxb36 --csv --facts -o facts.csv

La página de manual, man kxb36-report, dice más.
</translation>
    </message>
</context>
<context>
    <name>ResultsLog</name>
    <message>
        <source>File not found</source>
        <translation>No se encuentra el archivo</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nombre de archivo no válido</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Acceso al archivo denegado</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Error de entrada/salida %1</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <source>%1 is a link</source>
        <translation>%1 es un enlace</translation>
    </message>
    <message>
        <source>%1 has another name too (a hard link)</source>
        <translation>%1 tiene también otro nombre (un enlace duro)</translation>
    </message>
</context>
<context>
    <name>ScoreWindow</name>
    <message>
        <source>Score</source>
        <translation>Seg.</translation>
    </message>
    <message>
        <source>Inits</source>
        <translation>Inic.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Curso</translation>
    </message>
    <message>
        <source>Addition Scores</source>
        <translation>Tiempos de sumas</translation>
    </message>
    <message>
        <source>Recent addition scores</source>
        <translation>Últimos tiempos de sumas</translation>
    </message>
    <message>
        <source>Multiplication Scores</source>
        <translation>Tiempos de multiplicar</translation>
    </message>
    <message>
        <source>Recent multiplication scores</source>
        <translation>Últimos tiempos de multiplicar</translation>
    </message>
</context>
<context>
    <name>TeacherFiles</name>
    <message>
        <source>owned by %1, in the shared folder, where every pupil account can write: a teacher&apos;s file is read only from %2</source>
        <translation>pertenece a %1 y está en la carpeta común, donde cualquier cuenta de alumno puede escribir: un archivo del profesorado solo se lee desde %2</translation>
    </message>
    <message>
        <source>%1 can be written by every account</source>
        <translation>%1 lo puede modificar cualquier cuenta</translation>
    </message>
    <message>
        <source>%1 can be written by the group %2, a group of the shared folder</source>
        <translation>%1 lo puede modificar el grupo %2, un grupo de la carpeta común</translation>
    </message>
    <message>
        <source>%1 can be written by the account %2 (an ACL entry)</source>
        <translation>%1 lo puede modificar la cuenta %2 (una entrada de ACL)</translation>
    </message>
    <message>
        <source>%1 can be written by the group %2 (an ACL entry)</source>
        <translation>%1 lo puede modificar el grupo %2 (una entrada de ACL)</translation>
    </message>
    <message>
        <source>%1 can be written by %2</source>
        <translation>%1 lo puede modificar %2</translation>
    </message>
    <message>
        <source>%1 is owned by %2, not by an administrator or the shared folder&apos;s owner</source>
        <translation>%1 pertenece a %2, no a un administrador ni al propietario de la carpeta común</translation>
    </message>
    <message>
        <source>%1 is owned by %2, who may not write in %3</source>
        <translation>%1 pertenece a %2, que no puede escribir en %3</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 no es una carpeta</translation>
    </message>
    <message>
        <source>who may write %1 cannot be told</source>
        <translation>no se puede saber quién puede modificar %1</translation>
    </message>
    <message>
        <source>%1 is not text</source>
        <translation>%1 no es texto</translation>
    </message>
    <message>
        <source>%1 is larger than %2 KB</source>
        <translation>%1 ocupa más de %2 KB</translation>
    </message>
</context>
</TS>
