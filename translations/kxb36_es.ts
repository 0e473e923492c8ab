<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>HelpWindow</name>
    <message>
        <source>KXB36 Help</source>
        <translation>Ayuda de KXB36</translation>
    </message>
</context>
<context>
    <name>LogRecord</name>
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
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
</context>
<context>
    <name>PupilDialog</name>
    <message>
        <source>Jan</source>
        <translation>ene</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>feb</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>mar</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>abr</translation>
    </message>
    <message>
        <source>May</source>
        <translation>may</translation>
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
        <translation>ago</translation>
    </message>
    <message>
        <source>Sept</source>
        <translation>sept</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>oct</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>dic</translation>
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
    <name>main</name>
    <message>
        <source>Speak LANGUAGE (de, en, es, fr, nl) instead of the desktop&apos;s language.</source>
        <translation>Usar el idioma LANGUAGE (de, en, es, fr, nl) en lugar del idioma del escritorio.</translation>
    </message>
</context>
</TS>
