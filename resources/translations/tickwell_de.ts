<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AutoRun</name>
    <message>
        <source>The Command Line file name or path is not correct. Please check this information.</source>
        <translation>Der Dateiname oder Pfad der Befehlszeile ist nicht korrekt. Bitte überprüfen Sie diese Angabe.</translation>
    </message>
    <message>
        <source>The Command Line file name is not an executable file. Please check this information.</source>
        <translation>Der Dateiname der Befehlszeile ist keine ausführbare Datei. Bitte überprüfen Sie diese Angabe.</translation>
    </message>
    <message>
        <source>Is it OK to leave the Working Directory blank?</source>
        <translation>Darf das Arbeitsverzeichnis leer bleiben?</translation>
    </message>
    <message>
        <source>The Working Directory is incomplete. Please check this information.</source>
        <translation>Das Arbeitsverzeichnis ist unvollständig. Bitte überprüfen Sie diese Angabe.</translation>
    </message>
    <message>
        <source>The Working Directory is not valid. Please check this information.</source>
        <translation>Das Arbeitsverzeichnis ist ungültig. Bitte überprüfen Sie diese Angabe.</translation>
    </message>
</context>
<context>
    <name>Clock</name>
    <message>
        <source>Tickwell - stopped</source>
        <extracomment>The tray icon&apos;s tooltip while a session waits with no timer running</extracomment>
        <translation>Tickwell - angehalten</translation>
    </message>
</context>
<context>
    <name>ConnectionRows</name>
    <message>
        <source>%1 (%2, metered, on line now)</source>
        <extracomment>%1 is the connection&apos;s name as NetworkManager has it, %2 its kind (Wi-Fi, ...)</extracomment>
        <translation>%1 (%2, getaktet, jetzt online)</translation>
    </message>
    <message>
        <source>%1 (%2, metered)</source>
        <translation>%1 (%2, getaktet)</translation>
    </message>
    <message>
        <source>%1 (%2, on line now)</source>
        <translation>%1 (%2, jetzt online)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>On line now</source>
        <extracomment>What a screen reader says of a connection on line, and its tooltip</extracomment>
        <translation>Jetzt online</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>WLAN</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>Mobile broadband</source>
        <translation>Mobiles Breitband</translation>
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
        <translation>NetworkManager unbekannt (%1)</translation>
    </message>
    <message>
        <source>NetworkManager does not know this chosen connection now (%1); it stays chosen until you untick it.</source>
        <translation>NetworkManager kennt diese gewählte Verbindung derzeit nicht (%1); sie bleibt gewählt, bis Sie das Häkchen entfernen.</translation>
    </message>
    <message>
        <source>Name not known yet (%1)</source>
        <translation>Name noch unbekannt (%1)</translation>
    </message>
    <message>
        <source>NetworkManager has not yet said which connection this is (%1).</source>
        <translation>NetworkManager hat noch nicht mitgeteilt, welche Verbindung das ist (%1).</translation>
    </message>
</context>
<context>
    <name>CostSoFar</name>
    <message>
        <source>Cost so far %1</source>
        <extracomment>The timer bar&apos;s and the tray&apos;s tooltip: %1 is money as the report writes it ($9.95)</extracomment>
        <translation>Bisherige Kosten: %1</translation>
    </message>
    <message>
        <source>%1: no free hours</source>
        <extracomment>The timer bar&apos;s tooltip: %1 is the running timer&apos;s label, %2 the free time left (0:10:00)</extracomment>
        <translation>%1: keine Freistunden</translation>
    </message>
    <message>
        <source>%1: %2 free left</source>
        <translation>%1: noch %2 Freistunden</translation>
    </message>
    <message>
        <source>%1: %2 free left of all timers</source>
        <translation>%1: noch %2 gemeinsame Freistunden</translation>
    </message>
</context>
<context>
    <name>CostWarnings</name>
    <message>
        <source>%1: free time used up</source>
        <extracomment>A notification&apos;s summary; %1 is a timer&apos;s label or &quot;All timers&quot;</extracomment>
        <translation>%1: Freistunden aufgebraucht</translation>
    </message>
    <message>
        <source>%1 - no free time</source>
        <extracomment>The timer bar&apos;s short caption strip: keep &quot; - &quot; after the label, which is cut there when the strip is too narrow; keep it short</extracomment>
        <translation>%1 - aufgebraucht</translation>
    </message>
    <message>
        <source>%1: %2 free time left</source>
        <extracomment>A notification&apos;s summary; %1 is a timer&apos;s label or &quot;All timers&quot;, %2 the time left as 0:10:00</extracomment>
        <translation>%1: noch %2 Freistunden übrig</translation>
    </message>
    <message>
        <source>%1 - %2 free</source>
        <extracomment>The timer bar&apos;s short caption strip: keep &quot; - &quot; after the label, which is cut there when the strip is too narrow; keep it short</extracomment>
        <translation>%1 - %2 frei</translation>
    </message>
    <message>
        <source>Cost so far %1 in the billing cycle %2 to %3.</source>
        <extracomment>A notification&apos;s text: %1 is money as the report writes it ($9.95), %2 and %3 the cycle&apos;s first and last day</extracomment>
        <translation>Bisherige Kosten: %1 im Abrechnungszeitraum %2 bis %3.</translation>
    </message>
    <message>
        <source>All timers</source>
        <extracomment>The combined free hours&apos; warnings name them so, as the Summary&apos;s row does</extracomment>
        <translation>Alle Timer</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>This Wayland desktop does not let Tickwell place its windows: the timer bar does not go where it was, it cannot be dragged, and Stay On Top does not keep it above other windows.</source>
        <translation>Diese Wayland-Arbeitsumgebung lässt Tickwell seine Fenster nicht platzieren: Die Timer-Leiste erscheint nicht dort, wo sie war, sie lässt sich nicht ziehen, und „Immer im Vordergrund“ hält sie nicht über anderen Fenstern.</translation>
    </message>
</context>
<context>
    <name>FileResult</name>
    <message>
        <source>read %1: %2</source>
        <translation>Lesen von %1: %2</translation>
    </message>
    <message>
        <source>write %1: %2</source>
        <translation>Schreiben von %1: %2</translation>
    </message>
    <message>
        <source>rename %1: %2</source>
        <translation>Umbenennen von %1: %2</translation>
    </message>
    <message>
        <source>remove %1: %2</source>
        <translation>Entfernen von %1: %2</translation>
    </message>
    <message>
        <source>open %1: %2</source>
        <translation>Öffnen von %1: %2</translation>
    </message>
    <message>
        <source>change to %1: %2</source>
        <translation>Wechseln nach %1: %2</translation>
    </message>
    <message>
        <source>lock %1: %2</source>
        <translation>Sperren von %1: %2</translation>
    </message>
    <message>
        <source>damaged session line</source>
        <translation>beschädigte Sitzungszeile</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>%1 is missing</source>
        <translation>%1 fehlt</translation>
    </message>
    <message>
        <source>%1 reads %2, which is not a date</source>
        <translation>%1 lautet %2, was kein Datum ist</translation>
    </message>
    <message>
        <source>%1 reads %2, which is not a whole number</source>
        <translation>%1 lautet %2, was keine ganze Zahl ist</translation>
    </message>
    <message>
        <source>%1 reads %2, which is not between %3 and %4</source>
        <translation>%1 lautet %2, was nicht zwischen %3 und %4 liegt</translation>
    </message>
    <message>
        <source>the file holds no session</source>
        <translation>die Datei enthält keine Sitzung</translation>
    </message>
    <message>
        <source>the session&apos;s start</source>
        <extracomment>A part of the saved session, put in as %1 of the texts that say what is wrong with it (&quot;%1 is missing&quot;).</extracomment>
        <translation>der Beginn der Sitzung</translation>
    </message>
    <message>
        <source>the session&apos;s start lies before the calendar&apos;s first day</source>
        <translation>der Beginn der Sitzung liegt vor dem ersten Tag des Kalenders</translation>
    </message>
    <message>
        <source>the session&apos;s start lies in the future</source>
        <translation>der Beginn der Sitzung liegt in der Zukunft</translation>
    </message>
    <message>
        <source>the time of timer %1</source>
        <translation>die Zeit von Timer %1</translation>
    </message>
    <message>
        <source>the running timer</source>
        <translation>der laufende Timer</translation>
    </message>
    <message>
        <source>the user name</source>
        <translation>der Benutzername</translation>
    </message>
    <message>
        <source>the log file</source>
        <translation>die Protokolldatei</translation>
    </message>
    <message>
        <source>the time it was saved</source>
        <translation>der Zeitpunkt der Speicherung</translation>
    </message>
    <message>
        <source>it was saved before the session began</source>
        <translation>sie wurde gespeichert, bevor die Sitzung begann</translation>
    </message>
    <message>
        <source>the time it was saved lies in the future</source>
        <translation>der Zeitpunkt der Speicherung liegt in der Zukunft</translation>
    </message>
    <message>
        <source>it names no log file</source>
        <translation>sie nennt keine Protokolldatei</translation>
    </message>
    <message>
        <source>the commit mark</source>
        <translation>die Eintragsmarke</translation>
    </message>
    <message>
        <source>Unable to remove %1</source>
        <translation>%1 kann nicht entfernt werden</translation>
    </message>
    <message>
        <source>A session saved by an earlier run could not be read: %1. Tickwell goes on without it.</source>
        <translation>Eine bei einem früheren Programmlauf gespeicherte Sitzung konnte nicht gelesen werden: %1. Tickwell fährt ohne sie fort.</translation>
    </message>
    <message>
        <source>Tickwell was not closed normally. The session that began on %1 at %2 has come back with %3 timed, but its log %4 cannot be found. The session is kept in %5 until it is logged or cleared: Update Log adds it to the current log %6; Clear drops it.</source>
        <translation>Tickwell wurde nicht ordnungsgemäß beendet. Die Sitzung, die am %1 um %2 begann, ist mit %3 gemessener Zeit zurück, aber ihr Protokoll %4 ist nicht zu finden. Die Sitzung bleibt in %5, bis sie eingetragen oder verworfen wird: „Protokoll aktualisieren“ trägt sie in das aktuelle Protokoll %6 ein; „Leeren“ verwirft sie.</translation>
    </message>
    <message>
        <source>Tickwell was not closed normally. The session that began on %1 at %2 has come back with %3 timed. Update Log adds it to the log; Clear drops it.</source>
        <translation>Tickwell wurde nicht ordnungsgemäß beendet. Die Sitzung, die am %1 um %2 begann, ist mit %3 gemessener Zeit zurück. „Protokoll aktualisieren“ trägt sie ins Protokoll ein; „Leeren“ verwirft sie.</translation>
    </message>
    <message>
        <source>The session could not be saved against a crash (%1). The timers go on counting.</source>
        <translation>Die Sitzung konnte nicht gegen einen Absturz gesichert werden (%1). Die Timer zählen weiter.</translation>
    </message>
    <message>
        <source>The saved session could not be removed (%1). Delete the file before the next start, or the session will be offered again.</source>
        <translation>Die gespeicherte Sitzung konnte nicht entfernt werden (%1). Löschen Sie die Datei vor dem nächsten Start, sonst wird die Sitzung erneut angeboten.</translation>
    </message>
</context>
<context>
    <name>LogCycle</name>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>An error occurred writing %1</source>
        <translation>Beim Schreiben von %1 ist ein Fehler aufgetreten</translation>
    </message>
    <message>
        <source>%1 does not look like a Tickwell log. Replace it with a new log?</source>
        <translation>%1 sieht nicht wie ein Tickwell-Protokoll aus. Durch ein neues Protokoll ersetzen?</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to overwrite it?</source>
        <translation>%1 ist bereits vorhanden. Möchten Sie die Datei überschreiben?</translation>
    </message>
    <message>
        <source>%1 is in use by another program. Nothing was written; try again in a moment.</source>
        <translation>%1 wird von einem anderen Programm verwendet. Es wurde nichts geschrieben; versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>%1. The session is in the log already; the log&apos;s parameters were not saved.</source>
        <translation>%1. Die Sitzung steht bereits im Protokoll; die Parameter des Protokolls wurden nicht gespeichert.</translation>
    </message>
    <message>
        <source>%1 cannot be locked against other programs (%2). Nothing was written.</source>
        <translation>%1 kann nicht gegen andere Programme gesperrt werden (%2). Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Too many Log File entries. Nothing was written; please open a new Log File. %1 holds %2 sessions and this one; a Log File takes %3.</source>
        <translation>Zu viele Einträge in der Protokolldatei. Es wurde nichts geschrieben; bitte öffnen Sie eine neue Protokolldatei. %1 enthält %2 Sitzungen und diese; eine Protokolldatei fasst %3.</translation>
    </message>
    <message>
        <source>Too many Log File entries. Nothing was written; please open a new Log File. %1 holds %2 sessions; a Log File takes %3.</source>
        <translation>Zu viele Einträge in der Protokolldatei. Es wurde nichts geschrieben; bitte öffnen Sie eine neue Protokolldatei. %1 enthält %2 Sitzungen; eine Protokolldatei fasst %3.</translation>
    </message>
</context>
<context>
    <name>LogEdit</name>
    <message>
        <source>%1 does not look like a Tickwell log</source>
        <translation>%1 sieht nicht wie ein Tickwell-Protokoll aus</translation>
    </message>
    <message>
        <source>%1&apos;s session of %2</source>
        <extracomment>%1: the user&apos;s name in quotes; %2: the start, as 1996-03-02 21:05. Put in as %1 of the refusals below.</extracomment>
        <translation>die Sitzung von %1 vom %2</translation>
    </message>
    <message>
        <source>the timers add up to more time than a session can hold</source>
        <translation>die Timer ergeben zusammen mehr Zeit, als eine Sitzung fassen kann</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 ist nicht vorhanden</translation>
    </message>
    <message>
        <source>%1 is not the only one of its user at its start</source>
        <translation>%1 ist nicht die einzige Sitzung dieses Benutzers mit diesem Beginn</translation>
    </message>
    <message>
        <source>the log holds no %1</source>
        <translation>das Protokoll enthält %1 nicht</translation>
    </message>
    <message>
        <source>%1 has changed in the log since it was read</source>
        <translation>%1 hat sich im Protokoll geändert, seit sie gelesen wurde</translation>
    </message>
    <message>
        <source>the log already holds %1</source>
        <translation>das Protokoll enthält %1 bereits</translation>
    </message>
    <message>
        <source>%1 would not read back from the report as it is</source>
        <translation>%1 ließe sich nicht so aus dem Bericht zurücklesen, wie sie ist</translation>
    </message>
    <message>
        <source>%1 is full: no session can be added</source>
        <translation>%1 ist voll: Es kann keine Sitzung hinzugefügt werden</translation>
    </message>
    <message>
        <source>An error occurred writing %1</source>
        <translation>Beim Schreiben von %1 ist ein Fehler aufgetreten</translation>
    </message>
    <message>
        <source>the user name holds a control character</source>
        <translation>der Benutzername enthält ein Steuerzeichen</translation>
    </message>
    <message>
        <source>a time is h:mm:ss, such as 1:05:00, not %1</source>
        <translation>eine Zeit hat die Form h:mm:ss, etwa 1:05:00, nicht %1</translation>
    </message>
    <message>
        <source>%1 is longer than a session can be</source>
        <translation>%1 ist länger, als eine Sitzung sein kann</translation>
    </message>
    <message>
        <source>the start is no date of the calendar</source>
        <translation>der Beginn ist kein Datum des Kalenders</translation>
    </message>
    <message>
        <source>the local clock skips the start %1 (a change of the time)</source>
        <translation>die Ortszeit überspringt den Beginn %1 (eine Zeitumstellung)</translation>
    </message>
    <message>
        <source>the log keeps two-digit years, so a session must start between %1 and %2</source>
        <translation>das Protokoll führt zweistellige Jahreszahlen, daher muss eine Sitzung zwischen %1 und %2 beginnen</translation>
    </message>
    <message>
        <source>a session has timers 1 to 4</source>
        <translation>eine Sitzung hat die Timer 1 bis 4</translation>
    </message>
    <message>
        <source>a timer&apos;s time is not below 0:00:00</source>
        <translation>die Zeit eines Timers liegt nicht unter 0:00:00</translation>
    </message>
    <message>
        <source>the correction names no session</source>
        <translation>die Korrektur nennt keine Sitzung</translation>
    </message>
</context>
<context>
    <name>LogFiles</name>
    <message>
        <source>Log files (*.LOG)|*.LOG|All files (*.*)|*.*</source>
        <extracomment>The file dialog&apos;s filters: a description, &quot;|&quot;, its patterns, &quot;|&quot;, and so on; only the descriptions are translated.</extracomment>
        <translation>Protokolldateien (*.LOG)|*.LOG|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>Tickwell - New Log File</source>
        <translation>Tickwell – Neue Protokolldatei</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>The file dialog&apos;s button that makes the new log.</extracomment>
        <translation>Anlegen</translation>
    </message>
    <message>
        <source>Tickwell - Open Log File</source>
        <translation>Tickwell – Protokolldatei öffnen</translation>
    </message>
    <message>
        <source>Tickwell - Remove Log File</source>
        <translation>Tickwell – Protokolldatei entfernen</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>The file dialog&apos;s button that removes the chosen log.</extracomment>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>A timer session has not been saved. Would you like to Update the current log file?</source>
        <translation>Eine Timer-Sitzung wurde nicht gespeichert. Möchten Sie die aktuelle Protokolldatei aktualisieren?</translation>
    </message>
    <message>
        <source>An error occurred creating %1</source>
        <translation>Beim Anlegen von %1 ist ein Fehler aufgetreten</translation>
    </message>
    <message>
        <source>An error occurred opening %1</source>
        <translation>Beim Öffnen von %1 ist ein Fehler aufgetreten</translation>
    </message>
    <message>
        <source>Can not remove the active Log File.</source>
        <translation>Die aktive Protokolldatei kann nicht entfernt werden.</translation>
    </message>
</context>
<context>
    <name>LogLock</name>
    <message>
        <source>cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>%1 is a link; a lock file is never followed</source>
        <translation>%1 ist ein Link; einer Sperrdatei wird nie gefolgt</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>cannot make %1 in %2: %3</source>
        <translation>%1 kann in %2 nicht angelegt werden: %3</translation>
    </message>
    <message>
        <source>%1 is held by a program that has not yet written its name</source>
        <translation>%1 wird von einem Programm gehalten, das seinen Namen noch nicht eingetragen hat</translation>
    </message>
    <message>
        <source>%1 is held by process %2 on host %3; if that program is no longer running, remove %4</source>
        <translation>%1 wird von Prozess %2 auf Rechner %3 gehalten; läuft dieses Programm nicht mehr, entfernen Sie %4</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>cannot lock %1: %2</source>
        <translation>%1 kann nicht gesperrt werden: %2</translation>
    </message>
    <message>
        <source>%1 is held by another program</source>
        <translation>%1 wird von einem anderen Programm gehalten</translation>
    </message>
</context>
<context>
    <name>LogReader</name>
    <message>
        <source>%1, line %2: damaged session line</source>
        <translation>%1, Zeile %2: beschädigte Sitzungszeile</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The Log File is almost full. Please open a new Log File.</source>
        <translation>Die Protokolldatei ist fast voll. Bitte öffnen Sie eine neue Protokolldatei.</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>%1 is a link that another user made in a shared folder; it is not followed</source>
        <translation>%1 ist ein Link, den ein anderer Benutzer in einem gemeinsamen Ordner angelegt hat; ihm wird nicht gefolgt</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 ist schreibgeschützt</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>%1. The settings are neither read from it nor saved into it.</source>
        <translation>%1. Die Einstellungen werden weder daraus gelesen noch darin gespeichert.</translation>
    </message>
    <message>
        <source>The working directory %1 could not be made current: %2</source>
        <translation>Das Arbeitsverzeichnis %1 konnte nicht zum aktuellen Verzeichnis gemacht werden: %2</translation>
    </message>
    <message>
        <source>The program %1 could not be started: %2

It is the log&apos;s Auto Run command line.</source>
        <translation>Das Programm %1 konnte nicht gestartet werden: %2

Es ist die Autostart-Befehlszeile des Protokolls.</translation>
    </message>
    <message>
        <source>No program to show the log file was found:
%1
%2

Name a text viewer as Viewer in the [Tickwell] section of
%3</source>
        <translation>Es wurde kein Programm gefunden, das die Protokolldatei anzeigt:
%1
%2

Tragen Sie einen Textbetrachter als Viewer im Abschnitt [Tickwell] dieser Datei ein:
%3</translation>
    </message>
    <message>
        <source>The viewer %1 could not be started: %2

It is named as Viewer in
%3</source>
        <translation>Der Betrachter %1 konnte nicht gestartet werden: %2

Er ist als Viewer eingetragen in
%3</translation>
    </message>
    <message>
        <source>Some changes have not been saved. Would you like to Update the Log file?</source>
        <translation>Einige Änderungen wurden nicht gespeichert. Möchten Sie die Protokolldatei aktualisieren?</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About Tickwell</source>
        <translation>Über Tickwell</translation>
    </message>
    <message>
        <source>Tickwell: a clock face</source>
        <translation>Tickwell: ein Zifferblatt</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Times your time on line and logs what it costs.</source>
        <translation>Misst Ihre Online-Zeit und was sie kostet.</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Tickwell developers</source>
        <translation>Copyright © 2026 Die Tickwell-Entwickler</translation>
    </message>
    <message>
        <source>Free software under the &lt;a href=&quot;https://www.gnu.org/licenses/gpl-3.0.html&quot;&gt;GNU General Public License, version 3 or later&lt;/a&gt;. It comes with ABSOLUTELY NO WARRANTY.</source>
        <translation>Freie Software unter der &lt;a href=&quot;https://www.gnu.org/licenses/gpl-3.0.html&quot;&gt;GNU General Public License, Version 3 oder später&lt;/a&gt;. Sie wird OHNE JEDE GEWÄHRLEISTUNG bereitgestellt.</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later. It comes with ABSOLUTELY NO WARRANTY.</source>
        <translation>Freie Software unter der GNU General Public License, Version 3 oder später. Sie wird OHNE JEDE GEWÄHRLEISTUNG bereitgestellt.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>TAutoRunDlg</name>
    <message>
        <source>Tickwell Auto Run</source>
        <translation>Tickwell-Autostart</translation>
    </message>
    <message>
        <source>&amp;Command Line:</source>
        <translation>&amp;Befehlszeile:</translation>
    </message>
    <message>
        <source>&amp;Working Directory</source>
        <translation>&amp;Arbeitsverzeichnis</translation>
    </message>
    <message>
        <source>&amp;Begin Application Automatically</source>
        <translation>Anwendung automatisch &amp;starten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>TConnectionDlg</name>
    <message>
        <source>Tickwell Connection</source>
        <translation>Tickwell-Verbindung</translation>
    </message>
    <message>
        <source>Time &amp;sessions on these connections:</source>
        <translation>&amp;Sitzungen auf diesen Verbindungen messen:</translation>
    </message>
    <message>
        <source>Any &amp;metered connection</source>
        <translation>Jede &amp;getaktete Verbindung</translation>
    </message>
    <message>
        <source>Time it on &amp;timer</source>
        <translation>Messen mit &amp;Timer</translation>
    </message>
    <message>
        <source> seconds</source>
        <extracomment>After the number in the box, its blank included: &quot;30 seconds&quot;.</extracomment>
        <translation> Sekunden</translation>
    </message>
    <message>
        <source>&amp;Keep one session across a drop of up to</source>
        <translation>Sitzung &amp;fortführen bei Unterbrechung bis zu</translation>
    </message>
    <message>
        <source>&amp;Add a finished session to the log at once</source>
        <translation>Eine beendete Sitzung sofort ins Protokoll &amp;eintragen</translation>
    </message>
    <message>
        <source>&amp;Wait for Update Log</source>
        <translation>Auf „Protokoll aktualisieren“ &amp;warten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>For the log file: </source>
        <extracomment>Before the log file&apos;s name, its blank included.</extracomment>
        <translation>Für die Protokolldatei: </translation>
    </message>
    <message>
        <source>T&amp;%1 %2</source>
        <extracomment>A timer&apos;s choice: &quot;T&quot;, the timer&apos;s number (its key letter) and its label: &quot;T1 Timed&quot;.</extracomment>
        <translation>T&amp;%1 %2</translation>
    </message>
    <message>
        <source>Timer %1</source>
        <translation>Timer %1</translation>
    </message>
    <message>
        <source>Timer %1, %2</source>
        <translation>Timer %1, %2</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>Tickwell Help</source>
        <translation>Tickwell-Hilfe</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Hilfeseite</translation>
    </message>
    <message>
        <source>The help pages cannot be read from %1.</source>
        <translation>Die Hilfeseiten können nicht aus %1 gelesen werden.</translation>
    </message>
</context>
<context>
    <name>THistoryDlg</name>
    <message>
        <source>Billing &amp;cycles, newest first:</source>
        <translation>&amp;Abrechnungszeiträume, neueste zuerst:</translation>
    </message>
    <message>
        <source>Billing cycles</source>
        <translation>Abrechnungszeiträume</translation>
    </message>
    <message>
        <source>&amp;Stack by:</source>
        <translation>Sta&amp;peln nach:</translation>
    </message>
    <message>
        <source>Stack by</source>
        <translation>Stapeln nach</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Time per day</source>
        <translation>Zeit pro Tag</translation>
    </message>
    <message>
        <source>&amp;Days</source>
        <translation>&amp;Tage</translation>
    </message>
    <message>
        <source>Each user&apos;s time and share</source>
        <translation>Zeit und Anteil jedes Benutzers</translation>
    </message>
    <message>
        <source>S&amp;hares</source>
        <translation>A&amp;nteile</translation>
    </message>
    <message>
        <source>The cycle&apos;s sessions</source>
        <translation>Die Sitzungen des Zeitraums</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>&amp;Umbenennen …</translation>
    </message>
    <message>
        <source>Set Ti&amp;me...</source>
        <translation>&amp;Zeit setzen …</translation>
    </message>
    <message>
        <source>Dele&amp;te</source>
        <translation>Lösc&amp;hen</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>Hinzu&amp;fügen …</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Sess&amp;ions</source>
        <translation>&amp;Sitzungen</translation>
    </message>
    <message>
        <source>The total of each of the last twelve cycles</source>
        <translation>TOTAL jedes der letzten zwölf Zeiträume</translation>
    </message>
    <message>
        <source>The last twelve cycles</source>
        <translation>Die letzten zwölf Zeiträume</translation>
    </message>
    <message>
        <source>&amp;Last Twelve Cycles</source>
        <translation>&amp;Letzte zwölf Zeiträume</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Export Table...</source>
        <translation>Tabelle &amp;exportieren …</translation>
    </message>
    <message>
        <source>E&amp;xport Chart...</source>
        <translation>&amp;Diagramm exportieren …</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>History - %1</source>
        <translation>Verlauf – %1</translation>
    </message>
    <message>
        <source>Each user&apos;s time and share of the cycle %1</source>
        <translation>Zeit und Anteil jedes Benutzers im Zeitraum %1</translation>
    </message>
    <message>
        <source>The sessions of the cycle %1</source>
        <translation>Die Sitzungen des Zeitraums %1</translation>
    </message>
    <message>
        <source>Time per day of the cycle %1, by timer</source>
        <translation>Zeit pro Tag im Zeitraum %1, nach Timer</translation>
    </message>
    <message>
        <source>Time per day of the cycle %1, by user</source>
        <translation>Zeit pro Tag im Zeitraum %1, nach Benutzer</translation>
    </message>
    <message>
        <source>The table beside the chart holds the same figures.</source>
        <translation>Die Tabelle neben dem Diagramm enthält dieselben Zahlen.</translation>
    </message>
    <message>
        <source>Time per day of the cycle %1</source>
        <translation>Zeit pro Tag im Zeitraum %1</translation>
    </message>
    <message>
        <source>Monthly fee</source>
        <translation>Grundgebühr</translation>
    </message>
    <message>
        <source>Export Table</source>
        <translation>Tabelle exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)|*.csv|All files (*.*)|*.*</source>
        <extracomment>The file dialog&apos;s filters: a description, &quot;|&quot;, its patterns, &quot;|&quot;, and so on; only the descriptions are translated.</extracomment>
        <translation>CSV-Dateien (*.csv)|*.csv|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>Export Chart</source>
        <translation>Diagramm exportieren</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)|*.png|All files (*.*)|*.*</source>
        <extracomment>The file dialog&apos;s filters: a description, &quot;|&quot;, its patterns, &quot;|&quot;, and so on; only the descriptions are translated.</extracomment>
        <translation>PNG-Bilder (*.png)|*.png|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>Rename Session</source>
        <translation>Sitzung umbenennen</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Benutzername:</translation>
    </message>
    <message>
        <source>Set Timer</source>
        <translation>Timer setzen</translation>
    </message>
    <message>
        <source>T&amp;imer:</source>
        <translation>&amp;Timer:</translation>
    </message>
    <message>
        <source>&amp;Time (h:mm:ss):</source>
        <translation>&amp;Zeit (h:mm:ss):</translation>
    </message>
    <message>
        <source>Delete the session of %1 that started %2?</source>
        <translation>Die Sitzung von %1, die %2 begann, löschen?</translation>
    </message>
    <message>
        <source>Add Session</source>
        <translation>Sitzung hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Start:</source>
        <translation>&amp;Start:</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>A field&apos;s label: the timer&apos;s label as the user typed it.</extracomment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>The current log is %1 now; nothing was changed in the log shown before.</source>
        <translation>Das aktuelle Protokoll ist jetzt %1; im zuvor gezeigten Protokoll wurde nichts geändert.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date and time</source>
        <translation>„%1“ ist kein gültiges Datum mit Uhrzeit</translation>
    </message>
</context>
<context>
    <name>TMainDlg</name>
    <message>
        <source>Tickwell &amp;Log File:</source>
        <translation>&amp;Protokolldatei:</translation>
    </message>
    <message>
        <source>Tickwell Log File</source>
        <translation>Tickwell-Protokolldatei</translation>
    </message>
    <message>
        <source>User &amp;Name:</source>
        <translation>Ben&amp;utzer:</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source> Online Ser&amp;vice </source>
        <extracomment>A group box&apos;s caption: the blanks keep it off the frame&apos;s line.</extracomment>
        <translation> O&amp;nline-Dienst </translation>
    </message>
    <message>
        <source>Online Service</source>
        <translation>Online-Dienst</translation>
    </message>
    <message>
        <source> Service &amp;Timers </source>
        <extracomment>A group box&apos;s caption: the blanks keep it off the frame&apos;s line.</extracomment>
        <translation> Dienst-&amp;Timer </translation>
    </message>
    <message>
        <source>Service Timers</source>
        <translation>Dienst-Timer</translation>
    </message>
    <message>
        <source>Timer %1 label</source>
        <translation>Timer %1, Bezeichnung</translation>
    </message>
    <message>
        <source>Timer %1 time</source>
        <translation>Timer %1, Zeit</translation>
    </message>
    <message>
        <source>&amp;Begin</source>
        <translation>&amp;Beginnen</translation>
    </message>
    <message>
        <source>&amp;Update Log</source>
        <translation>Protokoll &amp;aktualisieren</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Stopp</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>Lee&amp;ren</translation>
    </message>
    <message>
        <source>Running figure</source>
        <translation>Laufende Figur</translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <translation>Stoppuhr</translation>
    </message>
    <message>
        <source>running</source>
        <extracomment>Said by a screen reader after the time of the timer that runs.</extracomment>
        <translation>läuft</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Menüleiste</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New Log File</source>
        <translation>&amp;Neue Protokolldatei</translation>
    </message>
    <message>
        <source>&amp;Open Log</source>
        <translation>Protokoll ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Remove Log</source>
        <translation>Protokoll entfe&amp;rnen</translation>
    </message>
    <message>
        <source>&amp;View Log</source>
        <translation>Protokoll an&amp;zeigen</translation>
    </message>
    <message>
        <source>&amp;Summary</source>
        <translation>Über&amp;sicht</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Verlauf</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Stay On &amp;Top</source>
        <translation>Immer im &amp;Vordergrund</translation>
    </message>
    <message>
        <source>&amp;Sort Log</source>
        <translation>Protokoll &amp;sortieren</translation>
    </message>
    <message>
        <source>By &amp;Date</source>
        <translation>Nach &amp;Datum</translation>
    </message>
    <message>
        <source>By &amp;Name</source>
        <translation>Nach &amp;Name</translation>
    </message>
    <message>
        <source>&amp;Warnings</source>
        <translation>&amp;Warnungen</translation>
    </message>
    <message>
        <source>Service &amp;Fees</source>
        <translation>&amp;Dienstgebühren</translation>
    </message>
    <message>
        <source>&amp;Auto Run</source>
        <translation>&amp;Autostart</translation>
    </message>
    <message>
        <source>&amp;Connection</source>
        <translation>Ver&amp;bindung</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Quick Start Help</source>
        <translation>&amp;Schnellstart-Hilfe</translation>
    </message>
    <message>
        <source>&amp;About Tickwell</source>
        <translation>Ü&amp;ber Tickwell</translation>
    </message>
    <message>
        <source>&amp;Update Log</source>
        <comment>button</comment>
        <extracomment>The main window&apos;s button, narrower than the menu: where the menu&apos;s words are too long, a shorter form.</extracomment>
        <translation>&amp;Aktualisieren</translation>
    </message>
</context>
<context>
    <name>TQtFileDialog</name>
    <message>
        <source>%1
The folder does not exist.</source>
        <translation>%1
Der Ordner existiert nicht.</translation>
    </message>
</context>
<context>
    <name>TQtMessages</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
</context>
<context>
    <name>TQtProgramStarter</name>
    <message>
        <source>The desktop&apos;s opener ended abnormally.</source>
        <translation>Das Öffnen-Programm der Arbeitsumgebung wurde abnormal beendet.</translation>
    </message>
    <message>
        <source>The desktop&apos;s opener ended with status %1.</source>
        <translation>Das Öffnen-Programm der Arbeitsumgebung endete mit Status %1.</translation>
    </message>
    <message>
        <source>No program is set to open it.</source>
        <translation>Es ist kein Programm zum Öffnen eingestellt.</translation>
    </message>
</context>
<context>
    <name>TSummaryDlg</name>
    <message>
        <source>Tickwell Summary</source>
        <translation>Tickwell-Übersicht</translation>
    </message>
    <message>
        <source>Billing cycle</source>
        <translation>Abrechnungszeitraum</translation>
    </message>
    <message>
        <source>Time on line</source>
        <translation>Online-Zeit</translation>
    </message>
    <message>
        <source>Used</source>
        <extracomment>The columns of each timer&apos;s row: the time used, the free time left, what it costs.</extracomment>
        <translation>Verbraucht</translation>
    </message>
    <message>
        <source>Free left</source>
        <translation>Verbleibend</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Gebühr</translation>
    </message>
    <message>
        <source>All timers</source>
        <translation>Alle Timer</translation>
    </message>
    <message>
        <source>Monthly fee</source>
        <translation>Grundgebühr</translation>
    </message>
    <message>
        <source>Cost so far</source>
        <translation>Bisherige Kosten</translation>
    </message>
    <message>
        <source>Forecast for the whole cycle</source>
        <translation>Hochrechnung für den ganzen Zeitraum</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>The log could not be read: the figures hold the session being timed alone.</source>
        <translation>Das Protokoll konnte nicht gelesen werden: Die Zahlen enthalten nur die gerade gemessene Sitzung.</translation>
    </message>
</context>
<context>
    <name>TSvcFeesDlg</name>
    <message>
        <source>Tickwell - Service Fees</source>
        <translation>Tickwell – Dienstgebühren</translation>
    </message>
    <message>
        <source>&amp;Monthly Fee</source>
        <translation>&amp;Grundgebühr</translation>
    </message>
    <message>
        <source>Free Hours</source>
        <translation>Freistunden</translation>
    </message>
    <message>
        <source>Cost Per Hour</source>
        <translation>Stundenpreis</translation>
    </message>
    <message>
        <source>&amp;Combined</source>
        <translation>Ge&amp;meinsam</translation>
    </message>
    <message>
        <source>Timer &amp;%1</source>
        <extracomment>A row of the fees where the timer has no label yet; its number is its key letter.</extracomment>
        <translation>Timer &amp;%1</translation>
    </message>
    <message>
        <source>Monthly Fee</source>
        <translation>Grundgebühr</translation>
    </message>
    <message>
        <source>Combined free hours</source>
        <translation>Gemeinsame Freistunden</translation>
    </message>
    <message>
        <source>Combined cost per hour</source>
        <translation>Gemeinsamer Stundenpreis</translation>
    </message>
    <message>
        <source>Timer %1 free hours</source>
        <translation>Timer %1, Freistunden</translation>
    </message>
    <message>
        <source>Timer %1 cost per hour</source>
        <translation>Timer %1, Stundenpreis</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Billing Cycle</source>
        <translation>&amp;Abrechnungstag</translation>
    </message>
    <message>
        <source>Billing Cycle</source>
        <translation>Abrechnungstag</translation>
    </message>
    <message>
        <source>Tickwell Service Fees</source>
        <translation>Tickwell – Dienstgebühren</translation>
    </message>
    <message>
        <source>An error occurred converting one of the numeric values.</source>
        <translation>Beim Umwandeln eines der Zahlenwerte ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Timer %1</source>
        <translation>Timer %1</translation>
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
        <translation>Zurück zum Hauptfenster; der laufende Timer läuft weiter</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Läuft</translation>
    </message>
    <message>
        <source>%1, stopped</source>
        <extracomment>What a screen reader says for the caption strip while the clock is stopped: the caption, &quot;, stopped&quot;.</extracomment>
        <translation>%1, angehalten</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Angehalten</translation>
    </message>
</context>
<context>
    <name>TTrayIcon</name>
    <message>
        <source>&amp;Show Tickwell</source>
        <translation>Tickwell an&amp;zeigen</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Stopp</translation>
    </message>
    <message>
        <source>&amp;Update Log</source>
        <translation>Protokoll &amp;aktualisieren</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
</context>
<context>
    <name>TimerBar</name>
    <message>
        <source>Timer %1</source>
        <translation>Timer %1</translation>
    </message>
    <message>
        <source>Timer %1: %2</source>
        <translation>Timer %1: %2</translation>
    </message>
    <message>
        <source>%1, running</source>
        <translation>%1, läuft</translation>
    </message>
    <message>
        <source>Asleep: %1</source>
        <extracomment>The bar&apos;s caption while the computer sleeps; %1 is the connection&apos;s name.</extracomment>
        <translation>Ruhezustand: %1</translation>
    </message>
    <message>
        <source>Off line: %1</source>
        <translation>Offline: %1</translation>
    </message>
    <message>
        <source>On line: %1</source>
        <translation>Online: %1</translation>
    </message>
    <message>
        <source>Pending: %1</source>
        <translation>Wartend: %1</translation>
    </message>
    <message>
        <source>Logged: %1</source>
        <translation>Eingetragen: %1</translation>
    </message>
</context>
<context>
    <name>WindowDates</name>
    <message>
        <source>%1 to %2</source>
        <extracomment>A span of days, both counted, in the user&apos;s short date format: &quot;01.01.27 to 31.01.27&quot;</extracomment>
        <translation>%1 bis %2</translation>
    </message>
</context>
</TS>
