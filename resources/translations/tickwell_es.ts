<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AutoRun</name>
    <message>
        <source>The Command Line file name or path is not correct. Please check this information.</source>
        <translation>El nombre de archivo o la ruta de la línea de órdenes no es correcto. Comprueba estos datos.</translation>
    </message>
    <message>
        <source>The Command Line file name is not an executable file. Please check this information.</source>
        <translation>El archivo de la línea de órdenes no es un archivo ejecutable. Comprueba estos datos.</translation>
    </message>
    <message>
        <source>Is it OK to leave the Working Directory blank?</source>
        <translation>¿Quieres dejar vacío el directorio de trabajo?</translation>
    </message>
    <message>
        <source>The Working Directory is incomplete. Please check this information.</source>
        <translation>El directorio de trabajo está incompleto. Comprueba estos datos.</translation>
    </message>
    <message>
        <source>The Working Directory is not valid. Please check this information.</source>
        <translation>El directorio de trabajo no es válido. Comprueba estos datos.</translation>
    </message>
</context>
<context>
    <name>Clock</name>
    <message>
        <source>Tickwell - stopped</source>
        <extracomment>The tray icon&apos;s tooltip while a session waits with no timer running</extracomment>
        <translation>Tickwell - detenido</translation>
    </message>
</context>
<context>
    <name>ConnectionRows</name>
    <message>
        <source>%1 (%2, metered, on line now)</source>
        <extracomment>%1 is the connection&apos;s name as NetworkManager has it, %2 its kind (Wi-Fi, ...)</extracomment>
        <translation>%1 (%2, medida, conectada ahora)</translation>
    </message>
    <message>
        <source>%1 (%2, metered)</source>
        <translation>%1 (%2, medida)</translation>
    </message>
    <message>
        <source>%1 (%2, on line now)</source>
        <translation>%1 (%2, conectada ahora)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>On line now</source>
        <extracomment>What a screen reader says of a connection on line, and its tooltip</extracomment>
        <translation>Conectada ahora</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>Mobile broadband</source>
        <translation>Banda ancha móvil</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>VPN</source>
        <translation>VPN</translation>
    </message>
    <message>
        <source>DSL</source>
        <translation>DSL</translation>
    </message>
    <message>
        <source>Not known to NetworkManager (%1)</source>
        <translation>Desconocida para NetworkManager (%1)</translation>
    </message>
    <message>
        <source>NetworkManager does not know this chosen connection now (%1); it stays chosen until you untick it.</source>
        <translation>NetworkManager no conoce ahora esta conexión elegida (%1); sigue elegida hasta que la desmarques.</translation>
    </message>
    <message>
        <source>Name not known yet (%1)</source>
        <translation>Nombre aún desconocido (%1)</translation>
    </message>
    <message>
        <source>NetworkManager has not yet said which connection this is (%1).</source>
        <translation>NetworkManager aún no ha dicho qué conexión es esta (%1).</translation>
    </message>
</context>
<context>
    <name>CostSoFar</name>
    <message>
        <source>Cost so far %1</source>
        <extracomment>The timer bar&apos;s and the tray&apos;s tooltip: %1 is money as the report writes it ($9.95)</extracomment>
        <translation>Coste hasta ahora: %1</translation>
    </message>
    <message>
        <source>%1: no free hours</source>
        <extracomment>The timer bar&apos;s tooltip: %1 is the running timer&apos;s label, %2 the free time left (0:10:00)</extracomment>
        <translation>%1: sin horas incluidas</translation>
    </message>
    <message>
        <source>%1: %2 free left</source>
        <translation>%1: quedan %2 de tiempo incluido</translation>
    </message>
    <message>
        <source>%1: %2 free left of all timers</source>
        <translation>%1: quedan %2 de tiempo incluido común</translation>
    </message>
</context>
<context>
    <name>CostWarnings</name>
    <message>
        <source>%1: free time used up</source>
        <extracomment>A notification&apos;s summary; %1 is a timer&apos;s label or &quot;All timers&quot;</extracomment>
        <translation>%1: tiempo incluido agotado</translation>
    </message>
    <message>
        <source>%1 - no free time</source>
        <extracomment>The timer bar&apos;s short caption strip: keep &quot; - &quot; after the label, which is cut there when the strip is too narrow; keep it short</extracomment>
        <translation>%1 - agotado</translation>
    </message>
    <message>
        <source>%1: %2 free time left</source>
        <extracomment>A notification&apos;s summary; %1 is a timer&apos;s label or &quot;All timers&quot;, %2 the time left as 0:10:00</extracomment>
        <translation>%1: quedan %2 de tiempo incluido</translation>
    </message>
    <message>
        <source>%1 - %2 free</source>
        <extracomment>The timer bar&apos;s short caption strip: keep &quot; - &quot; after the label, which is cut there when the strip is too narrow; keep it short</extracomment>
        <translation>%1 - quedan %2</translation>
    </message>
    <message>
        <source>Cost so far %1 in the billing cycle %2 to %3.</source>
        <extracomment>A notification&apos;s text: %1 is money as the report writes it ($9.95), %2 and %3 the cycle&apos;s first and last day</extracomment>
        <translation>Coste hasta ahora: %1 en el periodo de facturación del %2 al %3.</translation>
    </message>
    <message>
        <source>All timers</source>
        <extracomment>The combined free hours&apos; warnings name them so, as the Summary&apos;s row does</extracomment>
        <translation>Todos juntos</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>This Wayland desktop does not let Tickwell place its windows: the timer bar does not go where it was, it cannot be dragged, and Stay On Top does not keep it above other windows.</source>
        <translation>Este escritorio Wayland no deja que Tickwell coloque sus ventanas: la barra de cronómetros no vuelve al sitio donde estaba, no se puede arrastrar y «Siempre visible» no la mantiene por encima de otras ventanas.</translation>
    </message>
</context>
<context>
    <name>FileResult</name>
    <message>
        <source>read %1: %2</source>
        <translation>leer %1: %2</translation>
    </message>
    <message>
        <source>write %1: %2</source>
        <translation>escribir %1: %2</translation>
    </message>
    <message>
        <source>rename %1: %2</source>
        <translation>renombrar %1: %2</translation>
    </message>
    <message>
        <source>remove %1: %2</source>
        <translation>eliminar %1: %2</translation>
    </message>
    <message>
        <source>open %1: %2</source>
        <translation>abrir %1: %2</translation>
    </message>
    <message>
        <source>change to %1: %2</source>
        <translation>cambiar a %1: %2</translation>
    </message>
    <message>
        <source>lock %1: %2</source>
        <translation>bloquear %1: %2</translation>
    </message>
    <message>
        <source>damaged session line</source>
        <translation>línea de sesión dañada</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>No se puede escribir en %1</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>%1 is missing</source>
        <translation>falta %1</translation>
    </message>
    <message>
        <source>%1 reads %2, which is not a date</source>
        <translation>%1 es %2, que no es una fecha</translation>
    </message>
    <message>
        <source>%1 reads %2, which is not a whole number</source>
        <translation>%1 es %2, que no es un número entero</translation>
    </message>
    <message>
        <source>%1 reads %2, which is not between %3 and %4</source>
        <translation>%1 es %2, que no está entre %3 y %4</translation>
    </message>
    <message>
        <source>the file holds no session</source>
        <translation>el archivo no contiene ninguna sesión</translation>
    </message>
    <message>
        <source>the session&apos;s start</source>
        <extracomment>A part of the saved session, put in as %1 of the texts that say what is wrong with it (&quot;%1 is missing&quot;).</extracomment>
        <translation>el inicio de la sesión</translation>
    </message>
    <message>
        <source>the session&apos;s start lies before the calendar&apos;s first day</source>
        <translation>el inicio de la sesión es anterior al primer día del calendario</translation>
    </message>
    <message>
        <source>the session&apos;s start lies in the future</source>
        <translation>el inicio de la sesión está en el futuro</translation>
    </message>
    <message>
        <source>the time of timer %1</source>
        <translation>el tiempo del cronómetro %1</translation>
    </message>
    <message>
        <source>the running timer</source>
        <translation>el cronómetro en marcha</translation>
    </message>
    <message>
        <source>the user name</source>
        <translation>el nombre de usuario</translation>
    </message>
    <message>
        <source>the log file</source>
        <translation>el archivo de registro</translation>
    </message>
    <message>
        <source>the time it was saved</source>
        <translation>la hora en que se guardó</translation>
    </message>
    <message>
        <source>it was saved before the session began</source>
        <translation>se guardó antes de que empezara la sesión</translation>
    </message>
    <message>
        <source>the time it was saved lies in the future</source>
        <translation>la hora en que se guardó está en el futuro</translation>
    </message>
    <message>
        <source>it names no log file</source>
        <translation>no indica ningún archivo de registro</translation>
    </message>
    <message>
        <source>the commit mark</source>
        <translation>la marca de anotación</translation>
    </message>
    <message>
        <source>Unable to remove %1</source>
        <translation>No se puede eliminar %1</translation>
    </message>
    <message>
        <source>A session saved by an earlier run could not be read: %1. Tickwell goes on without it.</source>
        <translation>No se ha podido leer una sesión guardada en una ejecución anterior: %1. Tickwell continúa sin ella.</translation>
    </message>
    <message>
        <source>Tickwell was not closed normally. The session that began on %1 at %2 has come back with %3 timed, but its log %4 cannot be found. The session is kept in %5 until it is logged or cleared: Update Log adds it to the current log %6; Clear drops it.</source>
        <translation>Tickwell no se cerró correctamente. La sesión que empezó el %1 a las %2 ha vuelto con %3 de tiempo cronometrado, pero no se encuentra su registro %4. La sesión se guarda en %5 hasta que se anote o se borre: «Actualizar registro» la añade al registro actual %6; «Borrar» la descarta.</translation>
    </message>
    <message>
        <source>Tickwell was not closed normally. The session that began on %1 at %2 has come back with %3 timed. Update Log adds it to the log; Clear drops it.</source>
        <translation>Tickwell no se cerró correctamente. La sesión que empezó el %1 a las %2 ha vuelto con %3 de tiempo cronometrado. «Actualizar registro» la añade al registro; «Borrar» la descarta.</translation>
    </message>
    <message>
        <source>The session could not be saved against a crash (%1). The timers go on counting.</source>
        <translation>No se ha podido guardar la sesión por si hay un fallo (%1). Los cronómetros siguen contando.</translation>
    </message>
    <message>
        <source>The saved session could not be removed (%1). Delete the file before the next start, or the session will be offered again.</source>
        <translation>No se ha podido eliminar la sesión guardada (%1). Borra el archivo antes del próximo inicio o la sesión se volverá a ofrecer.</translation>
    </message>
</context>
<context>
    <name>LogCycle</name>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1 no se puede leer</translation>
    </message>
    <message>
        <source>An error occurred writing %1</source>
        <translation>Se ha producido un error al escribir %1</translation>
    </message>
    <message>
        <source>%1 does not look like a Tickwell log. Replace it with a new log?</source>
        <translation>%1 no parece un registro de Tickwell. ¿Reemplazarlo por un registro nuevo?</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to overwrite it?</source>
        <translation>%1 ya existe. ¿Quieres sobrescribirlo?</translation>
    </message>
    <message>
        <source>%1 is in use by another program. Nothing was written; try again in a moment.</source>
        <translation>%1 está en uso por otro programa. No se ha escrito nada; vuelve a intentarlo en un momento.</translation>
    </message>
    <message>
        <source>%1. The session is in the log already; the log&apos;s parameters were not saved.</source>
        <translation>%1. La sesión ya está en el registro; los parámetros del registro no se han guardado.</translation>
    </message>
    <message>
        <source>%1 cannot be locked against other programs (%2). Nothing was written.</source>
        <translation>%1 no se puede bloquear frente a otros programas (%2). No se ha escrito nada.</translation>
    </message>
    <message>
        <source>Too many Log File entries. Nothing was written; please open a new Log File. %1 holds %2 sessions and this one; a Log File takes %3.</source>
        <translation>Demasiadas entradas en el archivo de registro. No se ha escrito nada; abre un archivo de registro nuevo. %1 contiene %2 sesiones y esta; un archivo de registro admite %3.</translation>
    </message>
    <message>
        <source>Too many Log File entries. Nothing was written; please open a new Log File. %1 holds %2 sessions; a Log File takes %3.</source>
        <translation>Demasiadas entradas en el archivo de registro. No se ha escrito nada; abre un archivo de registro nuevo. %1 contiene %2 sesiones; un archivo de registro admite %3.</translation>
    </message>
</context>
<context>
    <name>LogEdit</name>
    <message>
        <source>%1 does not look like a Tickwell log</source>
        <translation>%1 no parece un registro de Tickwell</translation>
    </message>
    <message>
        <source>%1&apos;s session of %2</source>
        <extracomment>%1: the user&apos;s name in quotes; %2: the start, as 1996-03-02 21:05. Put in as %1 of the refusals below.</extracomment>
        <translation>la sesión de %1 del %2</translation>
    </message>
    <message>
        <source>the timers add up to more time than a session can hold</source>
        <translation>los cronómetros suman más tiempo del que cabe en una sesión</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 no existe</translation>
    </message>
    <message>
        <source>%1 is not the only one of its user at its start</source>
        <translation>%1 no es la única sesión de este usuario con ese inicio</translation>
    </message>
    <message>
        <source>the log holds no %1</source>
        <translation>el registro no contiene %1</translation>
    </message>
    <message>
        <source>%1 has changed in the log since it was read</source>
        <translation>%1 ha cambiado en el registro desde que se leyó</translation>
    </message>
    <message>
        <source>the log already holds %1</source>
        <translation>el registro ya contiene %1</translation>
    </message>
    <message>
        <source>%1 would not read back from the report as it is</source>
        <translation>%1 no se volvería a leer del informe tal como es</translation>
    </message>
    <message>
        <source>%1 is full: no session can be added</source>
        <translation>%1 está lleno: no se puede añadir ninguna sesión</translation>
    </message>
    <message>
        <source>An error occurred writing %1</source>
        <translation>Se ha producido un error al escribir %1</translation>
    </message>
    <message>
        <source>the user name holds a control character</source>
        <translation>el nombre de usuario contiene un carácter de control</translation>
    </message>
    <message>
        <source>a time is h:mm:ss, such as 1:05:00, not %1</source>
        <translation>un tiempo se escribe h:mm:ss, como 1:05:00, no %1</translation>
    </message>
    <message>
        <source>%1 is longer than a session can be</source>
        <translation>%1 es más de lo que puede durar una sesión</translation>
    </message>
    <message>
        <source>the start is no date of the calendar</source>
        <translation>el inicio no es una fecha del calendario</translation>
    </message>
    <message>
        <source>the local clock skips the start %1 (a change of the time)</source>
        <translation>el reloj local se salta el inicio %1 (un cambio de hora)</translation>
    </message>
    <message>
        <source>the log keeps two-digit years, so a session must start between %1 and %2</source>
        <translation>el registro guarda los años con dos cifras, así que una sesión debe empezar entre %1 y %2</translation>
    </message>
    <message>
        <source>a session has timers 1 to 4</source>
        <translation>una sesión tiene los cronómetros 1 a 4</translation>
    </message>
    <message>
        <source>a timer&apos;s time is not below 0:00:00</source>
        <translation>el tiempo de un cronómetro no es inferior a 0:00:00</translation>
    </message>
    <message>
        <source>the correction names no session</source>
        <translation>la corrección no indica ninguna sesión</translation>
    </message>
</context>
<context>
    <name>LogFiles</name>
    <message>
        <source>Log files (*.LOG)|*.LOG|All files (*.*)|*.*</source>
        <extracomment>The file dialog&apos;s filters: a description, &quot;|&quot;, its patterns, &quot;|&quot;, and so on; only the descriptions are translated.</extracomment>
        <translation>Archivos de registro (*.LOG)|*.LOG|Todos los archivos (*.*)|*.*</translation>
    </message>
    <message>
        <source>Tickwell - New Log File</source>
        <translation>Tickwell – Nuevo archivo de registro</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>The file dialog&apos;s button that makes the new log.</extracomment>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Tickwell - Open Log File</source>
        <translation>Tickwell – Abrir archivo de registro</translation>
    </message>
    <message>
        <source>Tickwell - Remove Log File</source>
        <translation>Tickwell – Eliminar archivo de registro</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>The file dialog&apos;s button that removes the chosen log.</extracomment>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>A timer session has not been saved. Would you like to Update the current log file?</source>
        <translation>No se ha guardado una sesión cronometrada. ¿Quieres actualizar el archivo de registro actual?</translation>
    </message>
    <message>
        <source>An error occurred creating %1</source>
        <translation>Se ha producido un error al crear %1</translation>
    </message>
    <message>
        <source>An error occurred opening %1</source>
        <translation>Se ha producido un error al abrir %1</translation>
    </message>
    <message>
        <source>Can not remove the active Log File.</source>
        <translation>No se puede eliminar el archivo de registro activo.</translation>
    </message>
</context>
<context>
    <name>LogLock</name>
    <message>
        <source>cannot open %1: %2</source>
        <translation>no se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>%1 is a link; a lock file is never followed</source>
        <translation>%1 es un enlace; un archivo de bloqueo nunca se sigue</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 no es un archivo normal</translation>
    </message>
    <message>
        <source>cannot make %1 in %2: %3</source>
        <translation>no se puede crear %1 en %2: %3</translation>
    </message>
    <message>
        <source>%1 is held by a program that has not yet written its name</source>
        <translation>%1 lo tiene un programa que aún no ha escrito su nombre</translation>
    </message>
    <message>
        <source>%1 is held by process %2 on host %3; if that program is no longer running, remove %4</source>
        <translation>%1 lo tiene el proceso %2 en el equipo %3; si ese programa ya no se está ejecutando, elimina %4</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>cannot lock %1: %2</source>
        <translation>no se puede bloquear %1: %2</translation>
    </message>
    <message>
        <source>%1 is held by another program</source>
        <translation>%1 lo tiene otro programa</translation>
    </message>
</context>
<context>
    <name>LogReader</name>
    <message>
        <source>%1, line %2: damaged session line</source>
        <translation>%1, línea %2: línea de sesión dañada</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>The Log File is almost full. Please open a new Log File.</source>
        <translation>El archivo de registro está casi lleno. Abre un archivo de registro nuevo.</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 no es un archivo normal</translation>
    </message>
    <message>
        <source>%1 is a link that another user made in a shared folder; it is not followed</source>
        <translation>%1 es un enlace que otro usuario creó en una carpeta compartida; no se sigue</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 es de solo lectura</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>%1. The settings are neither read from it nor saved into it.</source>
        <translation>%1. La configuración no se lee de él ni se guarda en él.</translation>
    </message>
    <message>
        <source>The working directory %1 could not be made current: %2</source>
        <translation>No se ha podido hacer del directorio de trabajo %1 el directorio actual: %2</translation>
    </message>
    <message>
        <source>The program %1 could not be started: %2

It is the log&apos;s Auto Run command line.</source>
        <translation>No se ha podido iniciar el programa %1: %2

Es la línea de órdenes de la ejecución automática del registro.</translation>
    </message>
    <message>
        <source>No program to show the log file was found:
%1
%2

Name a text viewer as Viewer in the [Tickwell] section of
%3</source>
        <translation>No se ha encontrado ningún programa para mostrar el archivo de registro:
%1
%2

Indica un visor de texto como Viewer en la sección [Tickwell] de
%3</translation>
    </message>
    <message>
        <source>The viewer %1 could not be started: %2

It is named as Viewer in
%3</source>
        <translation>No se ha podido iniciar el visor %1: %2

Figura como Viewer en
%3</translation>
    </message>
    <message>
        <source>Some changes have not been saved. Would you like to Update the Log file?</source>
        <translation>Algunos cambios no se han guardado. ¿Quieres actualizar el archivo de registro?</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About Tickwell</source>
        <translation>Acerca de Tickwell</translation>
    </message>
    <message>
        <source>Tickwell: a clock face</source>
        <translation>Tickwell: una esfera de reloj</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Times your time on line and logs what it costs.</source>
        <translation>Mide tu tiempo de conexión y lo que cuesta.</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Tickwell developers</source>
        <translation>Copyright © 2026 Los desarrolladores de Tickwell</translation>
    </message>
    <message>
        <source>Free software under the &lt;a href=&quot;https://www.gnu.org/licenses/gpl-3.0.html&quot;&gt;GNU General Public License, version 3 or later&lt;/a&gt;. It comes with ABSOLUTELY NO WARRANTY.</source>
        <translation>Software libre bajo la &lt;a href=&quot;https://www.gnu.org/licenses/gpl-3.0.html&quot;&gt;Licencia Pública General de GNU, versión 3 o posterior&lt;/a&gt;. Se ofrece SIN NINGUNA GARANTÍA.</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later. It comes with ABSOLUTELY NO WARRANTY.</source>
        <translation>Software libre bajo la Licencia Pública General de GNU, versión 3 o posterior. Se ofrece SIN NINGUNA GARANTÍA.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>TAutoRunDlg</name>
    <message>
        <source>Tickwell Auto Run</source>
        <translation>Ejecución automática de Tickwell</translation>
    </message>
    <message>
        <source>&amp;Command Line:</source>
        <translation>&amp;Línea de órdenes:</translation>
    </message>
    <message>
        <source>&amp;Working Directory</source>
        <translation>&amp;Directorio de trabajo</translation>
    </message>
    <message>
        <source>&amp;Begin Application Automatically</source>
        <translation>&amp;Comenzar automáticamente</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
</context>
<context>
    <name>TConnectionDlg</name>
    <message>
        <source>Tickwell Connection</source>
        <translation>Conexión de Tickwell</translation>
    </message>
    <message>
        <source>Time &amp;sessions on these connections:</source>
        <translation>Cronometrar las &amp;sesiones en estas conexiones:</translation>
    </message>
    <message>
        <source>Any &amp;metered connection</source>
        <translation>Cualquier conexión &amp;medida</translation>
    </message>
    <message>
        <source>Time it on &amp;timer</source>
        <translation>Cronometrarla en el &amp;cronómetro</translation>
    </message>
    <message>
        <source> seconds</source>
        <extracomment>After the number in the box, its blank included: &quot;30 seconds&quot;.</extracomment>
        <translation> segundos</translation>
    </message>
    <message>
        <source>&amp;Keep one session across a drop of up to</source>
        <translation>Ma&amp;ntener la sesión en cortes de hasta</translation>
    </message>
    <message>
        <source>&amp;Add a finished session to the log at once</source>
        <translation>&amp;Añadir enseguida al registro una sesión terminada</translation>
    </message>
    <message>
        <source>&amp;Wait for Update Log</source>
        <translation>&amp;Esperar a «Actualizar registro»</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>For the log file: </source>
        <extracomment>Before the log file&apos;s name, its blank included.</extracomment>
        <translation>Para el archivo de registro: </translation>
    </message>
    <message>
        <source>T&amp;%1 %2</source>
        <extracomment>A timer&apos;s choice: &quot;T&quot;, the timer&apos;s number (its key letter) and its label: &quot;T1 Timed&quot;.</extracomment>
        <translation>T&amp;%1 %2</translation>
    </message>
    <message>
        <source>Timer %1</source>
        <translation>Cronómetro %1</translation>
    </message>
    <message>
        <source>Timer %1, %2</source>
        <translation>Cronómetro %1, %2</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>Tickwell Help</source>
        <translation>Ayuda de Tickwell</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Página de ayuda</translation>
    </message>
    <message>
        <source>The help pages cannot be read from %1.</source>
        <translation>No se pueden leer las páginas de ayuda de %1.</translation>
    </message>
</context>
<context>
    <name>THistoryDlg</name>
    <message>
        <source>Billing &amp;cycles, newest first:</source>
        <translation>Periodos de &amp;facturación, los más recientes primero:</translation>
    </message>
    <message>
        <source>Billing cycles</source>
        <translation>Periodos de facturación</translation>
    </message>
    <message>
        <source>&amp;Stack by:</source>
        <translation>A&amp;pilar por:</translation>
    </message>
    <message>
        <source>Stack by</source>
        <translation>Apilar por</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Cronómetro</translation>
    </message>
    <message>
        <source>Time per day</source>
        <translation>Tiempo por día</translation>
    </message>
    <message>
        <source>&amp;Days</source>
        <translation>&amp;Días</translation>
    </message>
    <message>
        <source>Each user&apos;s time and share</source>
        <translation>El tiempo y la parte de cada usuario</translation>
    </message>
    <message>
        <source>S&amp;hares</source>
        <translation>&amp;Reparto</translation>
    </message>
    <message>
        <source>The cycle&apos;s sessions</source>
        <translation>Las sesiones del periodo</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>Re&amp;nombrar…</translation>
    </message>
    <message>
        <source>Set Ti&amp;me...</source>
        <translation>Fijar &amp;tiempo…</translation>
    </message>
    <message>
        <source>Dele&amp;te</source>
        <translation>Eli&amp;minar</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Añadir…</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>Des&amp;hacer</translation>
    </message>
    <message>
        <source>Sess&amp;ions</source>
        <translation>&amp;Sesiones</translation>
    </message>
    <message>
        <source>The total of each of the last twelve cycles</source>
        <translation>El TOTAL de cada uno de los últimos doce periodos</translation>
    </message>
    <message>
        <source>The last twelve cycles</source>
        <translation>Los últimos doce periodos</translation>
    </message>
    <message>
        <source>&amp;Last Twelve Cycles</source>
        <translation>Ú&amp;ltimos doce periodos</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Export Table...</source>
        <translation>&amp;Exportar tabla…</translation>
    </message>
    <message>
        <source>E&amp;xport Chart...</source>
        <translation>Exportar &amp;gráfico…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>History - %1</source>
        <translation>Historial – %1</translation>
    </message>
    <message>
        <source>Each user&apos;s time and share of the cycle %1</source>
        <translation>El tiempo y la parte de cada usuario en el periodo %1</translation>
    </message>
    <message>
        <source>The sessions of the cycle %1</source>
        <translation>Las sesiones del periodo %1</translation>
    </message>
    <message>
        <source>Time per day of the cycle %1, by timer</source>
        <translation>Tiempo por día del periodo %1, por cronómetro</translation>
    </message>
    <message>
        <source>Time per day of the cycle %1, by user</source>
        <translation>Tiempo por día del periodo %1, por usuario</translation>
    </message>
    <message>
        <source>The table beside the chart holds the same figures.</source>
        <translation>La tabla junto al gráfico contiene las mismas cifras.</translation>
    </message>
    <message>
        <source>Time per day of the cycle %1</source>
        <translation>Tiempo por día del periodo %1</translation>
    </message>
    <message>
        <source>Monthly fee</source>
        <translation>Cuota mensual</translation>
    </message>
    <message>
        <source>Export Table</source>
        <translation>Exportar tabla</translation>
    </message>
    <message>
        <source>CSV files (*.csv)|*.csv|All files (*.*)|*.*</source>
        <extracomment>The file dialog&apos;s filters: a description, &quot;|&quot;, its patterns, &quot;|&quot;, and so on; only the descriptions are translated.</extracomment>
        <translation>Archivos CSV (*.csv)|*.csv|Todos los archivos (*.*)|*.*</translation>
    </message>
    <message>
        <source>Export Chart</source>
        <translation>Exportar gráfico</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)|*.png|All files (*.*)|*.*</source>
        <extracomment>The file dialog&apos;s filters: a description, &quot;|&quot;, its patterns, &quot;|&quot;, and so on; only the descriptions are translated.</extracomment>
        <translation>Imágenes PNG (*.png)|*.png|Todos los archivos (*.*)|*.*</translation>
    </message>
    <message>
        <source>Rename Session</source>
        <translation>Renombrar sesión</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Nombre de usuario:</translation>
    </message>
    <message>
        <source>Set Timer</source>
        <translation>Fijar cronómetro</translation>
    </message>
    <message>
        <source>T&amp;imer:</source>
        <translation>&amp;Cronómetro:</translation>
    </message>
    <message>
        <source>&amp;Time (h:mm:ss):</source>
        <translation>&amp;Tiempo (h:mm:ss):</translation>
    </message>
    <message>
        <source>Delete the session of %1 that started %2?</source>
        <translation>¿Eliminar la sesión de %1 que comenzó el %2?</translation>
    </message>
    <message>
        <source>Add Session</source>
        <translation>Añadir sesión</translation>
    </message>
    <message>
        <source>&amp;Start:</source>
        <translation>&amp;Comienzo:</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>A field&apos;s label: the timer&apos;s label as the user typed it.</extracomment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>The current log is %1 now; nothing was changed in the log shown before.</source>
        <translation>El registro actual es ahora %1; no se ha cambiado nada en el registro que se mostraba antes.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date and time</source>
        <translation>«%1» no es una fecha y hora válidas</translation>
    </message>
</context>
<context>
    <name>TMainDlg</name>
    <message>
        <source>Tickwell &amp;Log File:</source>
        <translation>Archivo de &amp;registro:</translation>
    </message>
    <message>
        <source>Tickwell Log File</source>
        <translation>Archivo de registro de Tickwell</translation>
    </message>
    <message>
        <source>User &amp;Name:</source>
        <translation>&amp;Usuario:</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source> Online Ser&amp;vice </source>
        <extracomment>A group box&apos;s caption: the blanks keep it off the frame&apos;s line.</extracomment>
        <translation> &amp;Servicio en línea </translation>
    </message>
    <message>
        <source>Online Service</source>
        <translation>Servicio en línea</translation>
    </message>
    <message>
        <source> Service &amp;Timers </source>
        <extracomment>A group box&apos;s caption: the blanks keep it off the frame&apos;s line.</extracomment>
        <translation> Cro&amp;nómetros del servicio </translation>
    </message>
    <message>
        <source>Service Timers</source>
        <translation>Cronómetros del servicio</translation>
    </message>
    <message>
        <source>Timer %1 label</source>
        <translation>Cronómetro %1, nombre</translation>
    </message>
    <message>
        <source>Timer %1 time</source>
        <translation>Cronómetro %1, tiempo</translation>
    </message>
    <message>
        <source>&amp;Begin</source>
        <translation>&amp;Comenzar</translation>
    </message>
    <message>
        <source>&amp;Update Log</source>
        <translation>&amp;Actualizar registro</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>Running figure</source>
        <translation>Figura corriendo</translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <translation>Cronómetro</translation>
    </message>
    <message>
        <source>running</source>
        <extracomment>Said by a screen reader after the time of the timer that runs.</extracomment>
        <translation>en marcha</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Barra de menús</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New Log File</source>
        <translation>&amp;Nuevo archivo de registro</translation>
    </message>
    <message>
        <source>&amp;Open Log</source>
        <translation>A&amp;brir registro</translation>
    </message>
    <message>
        <source>&amp;Remove Log</source>
        <translation>&amp;Eliminar registro</translation>
    </message>
    <message>
        <source>&amp;View Log</source>
        <translation>&amp;Ver registro</translation>
    </message>
    <message>
        <source>&amp;Summary</source>
        <translation>&amp;Resumen</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Historial</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Stay On &amp;Top</source>
        <translation>&amp;Siempre visible</translation>
    </message>
    <message>
        <source>&amp;Sort Log</source>
        <translation>&amp;Ordenar registro</translation>
    </message>
    <message>
        <source>By &amp;Date</source>
        <translation>Por &amp;fecha</translation>
    </message>
    <message>
        <source>By &amp;Name</source>
        <translation>Por &amp;nombre</translation>
    </message>
    <message>
        <source>&amp;Warnings</source>
        <translation>&amp;Avisos</translation>
    </message>
    <message>
        <source>Service &amp;Fees</source>
        <translation>&amp;Tarifas del servicio</translation>
    </message>
    <message>
        <source>&amp;Auto Run</source>
        <translation>&amp;Ejecución automática</translation>
    </message>
    <message>
        <source>&amp;Connection</source>
        <translation>&amp;Conexión</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;Quick Start Help</source>
        <translation>Ayuda de &amp;inicio rápido</translation>
    </message>
    <message>
        <source>&amp;About Tickwell</source>
        <translation>&amp;Acerca de Tickwell</translation>
    </message>
    <message>
        <source>&amp;Update Log</source>
        <comment>button</comment>
        <extracomment>The main window&apos;s button, narrower than the menu: where the menu&apos;s words are too long, a shorter form.</extracomment>
        <translation>Ac&amp;tualizar</translation>
    </message>
</context>
<context>
    <name>TQtFileDialog</name>
    <message>
        <source>%1
The folder does not exist.</source>
        <translation>%1
La carpeta no existe.</translation>
    </message>
</context>
<context>
    <name>TQtMessages</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
</context>
<context>
    <name>TQtProgramStarter</name>
    <message>
        <source>The desktop&apos;s opener ended abnormally.</source>
        <translation>El programa de apertura del escritorio terminó de forma anómala.</translation>
    </message>
    <message>
        <source>The desktop&apos;s opener ended with status %1.</source>
        <translation>El programa de apertura del escritorio terminó con el estado %1.</translation>
    </message>
    <message>
        <source>No program is set to open it.</source>
        <translation>No hay ningún programa definido para abrirlo.</translation>
    </message>
</context>
<context>
    <name>TSummaryDlg</name>
    <message>
        <source>Tickwell Summary</source>
        <translation>Resumen de Tickwell</translation>
    </message>
    <message>
        <source>Billing cycle</source>
        <translation>Periodo de facturación</translation>
    </message>
    <message>
        <source>Time on line</source>
        <translation>Tiempo de conexión</translation>
    </message>
    <message>
        <source>Used</source>
        <extracomment>The columns of each timer&apos;s row: the time used, the free time left, what it costs.</extracomment>
        <translation>Usado</translation>
    </message>
    <message>
        <source>Free left</source>
        <translation>Restante</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Cargo</translation>
    </message>
    <message>
        <source>All timers</source>
        <translation>Todos juntos</translation>
    </message>
    <message>
        <source>Monthly fee</source>
        <translation>Cuota mensual</translation>
    </message>
    <message>
        <source>Cost so far</source>
        <translation>Coste hasta ahora</translation>
    </message>
    <message>
        <source>Forecast for the whole cycle</source>
        <translation>Previsión para todo el periodo</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>The log could not be read: the figures hold the session being timed alone.</source>
        <translation>No se ha podido leer el registro: las cifras contienen solo la sesión que se está cronometrando.</translation>
    </message>
</context>
<context>
    <name>TSvcFeesDlg</name>
    <message>
        <source>Tickwell - Service Fees</source>
        <translation>Tickwell – Tarifas del servicio</translation>
    </message>
    <message>
        <source>&amp;Monthly Fee</source>
        <translation>&amp;Cuota mensual</translation>
    </message>
    <message>
        <source>Free Hours</source>
        <translation>Horas incluidas</translation>
    </message>
    <message>
        <source>Cost Per Hour</source>
        <translation>Tarifa por hora</translation>
    </message>
    <message>
        <source>&amp;Combined</source>
        <translation>Co&amp;mún</translation>
    </message>
    <message>
        <source>Timer &amp;%1</source>
        <extracomment>A row of the fees where the timer has no label yet; its number is its key letter.</extracomment>
        <translation>Cronómetro &amp;%1</translation>
    </message>
    <message>
        <source>Monthly Fee</source>
        <translation>Cuota mensual</translation>
    </message>
    <message>
        <source>Combined free hours</source>
        <translation>Horas incluidas comunes</translation>
    </message>
    <message>
        <source>Combined cost per hour</source>
        <translation>Tarifa por hora común</translation>
    </message>
    <message>
        <source>Timer %1 free hours</source>
        <translation>Cronómetro %1, horas incluidas</translation>
    </message>
    <message>
        <source>Timer %1 cost per hour</source>
        <translation>Cronómetro %1, tarifa por hora</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>&amp;Billing Cycle</source>
        <translation>&amp;Día de factura</translation>
    </message>
    <message>
        <source>Billing Cycle</source>
        <translation>Día de facturación</translation>
    </message>
    <message>
        <source>Tickwell Service Fees</source>
        <translation>Tickwell – Tarifas del servicio</translation>
    </message>
    <message>
        <source>An error occurred converting one of the numeric values.</source>
        <translation>Se ha producido un error al convertir uno de los valores numéricos.</translation>
    </message>
    <message>
        <source>Timer %1</source>
        <translation>Cronómetro %1</translation>
    </message>
</context>
<context>
    <name>TTimerBtnDlg</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Back to the main window; the running timer keeps running</source>
        <translation>Volver a la ventana principal; el cronómetro en marcha sigue contando</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>En marcha</translation>
    </message>
    <message>
        <source>%1, stopped</source>
        <extracomment>What a screen reader says for the caption strip while the clock is stopped: the caption, &quot;, stopped&quot;.</extracomment>
        <translation>%1, detenido</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
</context>
<context>
    <name>TTrayIcon</name>
    <message>
        <source>&amp;Show Tickwell</source>
        <translation>&amp;Mostrar Tickwell</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>&amp;Update Log</source>
        <translation>&amp;Actualizar registro</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
</context>
<context>
    <name>TimerBar</name>
    <message>
        <source>Timer %1</source>
        <translation>Cronómetro %1</translation>
    </message>
    <message>
        <source>Timer %1: %2</source>
        <translation>Cronómetro %1: %2</translation>
    </message>
    <message>
        <source>%1, running</source>
        <translation>%1, en marcha</translation>
    </message>
    <message>
        <source>Asleep: %1</source>
        <extracomment>The bar&apos;s caption while the computer sleeps; %1 is the connection&apos;s name.</extracomment>
        <translation>En suspensión: %1</translation>
    </message>
    <message>
        <source>Off line: %1</source>
        <translation>Desconectado: %1</translation>
    </message>
    <message>
        <source>On line: %1</source>
        <translation>Conectado: %1</translation>
    </message>
    <message>
        <source>Pending: %1</source>
        <translation>Pendiente: %1</translation>
    </message>
    <message>
        <source>Logged: %1</source>
        <translation>Registrado: %1</translation>
    </message>
</context>
<context>
    <name>WindowDates</name>
    <message>
        <source>%1 to %2</source>
        <extracomment>A span of days, both counted, in the user&apos;s short date format: &quot;01.01.27 to 31.01.27&quot;</extracomment>
        <translation>del %1 al %2</translation>
    </message>
</context>
</TS>
