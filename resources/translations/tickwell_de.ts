<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Display</name>
    <message>
        <source>This Wayland desktop does not let Tickwell place its windows: the timer bar does not go where it was, it cannot be dragged, and Stay On Top does not keep it above other windows.</source>
        <translation>Diese Wayland-Arbeitsumgebung lässt Tickwell seine Fenster nicht platzieren: Die Timer-Leiste erscheint nicht dort, wo sie war, sie lässt sich nicht ziehen, und „Immer im Vordergrund“ hält sie nicht über anderen Fenstern.</translation>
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
