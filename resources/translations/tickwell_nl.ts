<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>Display</name>
    <message>
        <source>This Wayland desktop does not let Tickwell place its windows: the timer bar does not go where it was, it cannot be dragged, and Stay On Top does not keep it above other windows.</source>
        <translation>Dit Wayland-bureaublad laat Tickwell zijn vensters niet plaatsen: de timerbalk gaat niet naar de plek waar hij was, hij kan niet worden versleept, en ‘Altijd bovenop’ houdt hem niet boven andere vensters.</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About Tickwell</source>
        <translation>Over Tickwell</translation>
    </message>
    <message>
        <source>Tickwell: a clock face</source>
        <translation>Tickwell: een wijzerplaat</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>Times your time on line and logs what it costs.</source>
        <translation>Meet je onlinetijd en houdt bij wat die kost.</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Tickwell developers</source>
        <translation>Copyright © 2026 De ontwikkelaars van Tickwell</translation>
    </message>
    <message>
        <source>Free software under the &lt;a href=&quot;https://www.gnu.org/licenses/gpl-3.0.html&quot;&gt;GNU General Public License, version 3 or later&lt;/a&gt;. It comes with ABSOLUTELY NO WARRANTY.</source>
        <translation>Vrije software onder de &lt;a href=&quot;https://www.gnu.org/licenses/gpl-3.0.html&quot;&gt;GNU General Public License, versie 3 of later&lt;/a&gt;. Het wordt geleverd ZONDER ENIGE GARANTIE.</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later. It comes with ABSOLUTELY NO WARRANTY.</source>
        <translation>Vrije software onder de GNU General Public License, versie 3 of later. Het wordt geleverd ZONDER ENIGE GARANTIE.</translation>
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
        <translation>Tickwell – Automatisch starten</translation>
    </message>
    <message>
        <source>&amp;Command Line:</source>
        <translation>&amp;Opdrachtregel:</translation>
    </message>
    <message>
        <source>&amp;Working Directory</source>
        <translation>&amp;Werkmap</translation>
    </message>
    <message>
        <source>&amp;Begin Application Automatically</source>
        <translation>Toepassing automatisch &amp;beginnen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
</context>
<context>
    <name>TConnectionDlg</name>
    <message>
        <source>Tickwell Connection</source>
        <translation>Tickwell – Verbinding</translation>
    </message>
    <message>
        <source>Time &amp;sessions on these connections:</source>
        <translation>&amp;Sessies op deze verbindingen timen:</translation>
    </message>
    <message>
        <source>Any &amp;metered connection</source>
        <translation>Elke verbinding met &amp;datalimiet</translation>
    </message>
    <message>
        <source>Time it on &amp;timer</source>
        <translation>Timen op &amp;timer</translation>
    </message>
    <message>
        <source> seconds</source>
        <extracomment>After the number in the box, its blank included: &quot;30 seconds&quot;.</extracomment>
        <translation> seconden</translation>
    </message>
    <message>
        <source>&amp;Keep one session across a drop of up to</source>
        <translation>Eén sessie &amp;houden bij een onderbreking tot</translation>
    </message>
    <message>
        <source>&amp;Add a finished session to the log at once</source>
        <translation>Een beëindigde sessie meteen aan het logboek toe&amp;voegen</translation>
    </message>
    <message>
        <source>&amp;Wait for Update Log</source>
        <translation>&amp;Wachten op ‘Logboek bijwerken’</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>For the log file: </source>
        <extracomment>Before the log file&apos;s name, its blank included.</extracomment>
        <translation>Voor het logbestand: </translation>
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
        <translation>Hulp bij Tickwell</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Helppagina</translation>
    </message>
</context>
<context>
    <name>THistoryDlg</name>
    <message>
        <source>Billing &amp;cycles, newest first:</source>
        <translation>&amp;Factuurperioden, nieuwste eerst:</translation>
    </message>
    <message>
        <source>Billing cycles</source>
        <translation>Factuurperioden</translation>
    </message>
    <message>
        <source>&amp;Stack by:</source>
        <translation>&amp;Stapelen per:</translation>
    </message>
    <message>
        <source>Stack by</source>
        <translation>Stapelen per</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Gebruiker</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Time per day</source>
        <translation>Tijd per dag</translation>
    </message>
    <message>
        <source>&amp;Days</source>
        <translation>&amp;Dagen</translation>
    </message>
    <message>
        <source>Each user&apos;s time and share</source>
        <translation>Tijd en aandeel van elke gebruiker</translation>
    </message>
    <message>
        <source>S&amp;hares</source>
        <translation>&amp;Verdeling</translation>
    </message>
    <message>
        <source>The cycle&apos;s sessions</source>
        <translation>De sessies van de periode</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>&amp;Hernoemen…</translation>
    </message>
    <message>
        <source>Set Ti&amp;me...</source>
        <translation>Tijd i&amp;nstellen…</translation>
    </message>
    <message>
        <source>Dele&amp;te</source>
        <translation>Ver&amp;wijderen</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Toevoegen…</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>Sess&amp;ions</source>
        <translation>Sess&amp;ies</translation>
    </message>
    <message>
        <source>The total of each of the last twelve cycles</source>
        <translation>De TOTAL van elk van de laatste twaalf perioden</translation>
    </message>
    <message>
        <source>The last twelve cycles</source>
        <translation>De laatste twaalf perioden</translation>
    </message>
    <message>
        <source>&amp;Last Twelve Cycles</source>
        <translation>&amp;Laatste twaalf perioden</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>&amp;Export Table...</source>
        <translation>Tabel &amp;exporteren…</translation>
    </message>
    <message>
        <source>E&amp;xport Chart...</source>
        <translation>&amp;Grafiek exporteren…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>History - %1</source>
        <translation>Geschiedenis – %1</translation>
    </message>
    <message>
        <source>Each user&apos;s time and share of the cycle %1</source>
        <translation>Tijd en aandeel van elke gebruiker in de periode %1</translation>
    </message>
    <message>
        <source>The sessions of the cycle %1</source>
        <translation>De sessies van de periode %1</translation>
    </message>
    <message>
        <source>Time per day of the cycle %1, by timer</source>
        <translation>Tijd per dag in de periode %1, per timer</translation>
    </message>
    <message>
        <source>Time per day of the cycle %1, by user</source>
        <translation>Tijd per dag in de periode %1, per gebruiker</translation>
    </message>
    <message>
        <source>The table beside the chart holds the same figures.</source>
        <translation>De tabel naast de grafiek bevat dezelfde cijfers.</translation>
    </message>
    <message>
        <source>Time per day of the cycle %1</source>
        <translation>Tijd per dag in de periode %1</translation>
    </message>
    <message>
        <source>Monthly fee</source>
        <translation>Maandbedrag</translation>
    </message>
    <message>
        <source>Export Table</source>
        <translation>Tabel exporteren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)|*.csv|All files (*.*)|*.*</source>
        <extracomment>The file dialog&apos;s filters: a description, &quot;|&quot;, its patterns, &quot;|&quot;, and so on; only the descriptions are translated.</extracomment>
        <translation>CSV-bestanden (*.csv)|*.csv|Alle bestanden (*.*)|*.*</translation>
    </message>
    <message>
        <source>Export Chart</source>
        <translation>Grafiek exporteren</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)|*.png|All files (*.*)|*.*</source>
        <extracomment>The file dialog&apos;s filters: a description, &quot;|&quot;, its patterns, &quot;|&quot;, and so on; only the descriptions are translated.</extracomment>
        <translation>PNG-afbeeldingen (*.png)|*.png|Alle bestanden (*.*)|*.*</translation>
    </message>
    <message>
        <source>Rename Session</source>
        <translation>Sessie hernoemen</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Set Timer</source>
        <translation>Timer instellen</translation>
    </message>
    <message>
        <source>T&amp;imer:</source>
        <translation>&amp;Timer:</translation>
    </message>
    <message>
        <source>&amp;Time (h:mm:ss):</source>
        <translation>T&amp;ijd (u:mm:ss):</translation>
    </message>
    <message>
        <source>Delete the session of %1 that started %2?</source>
        <translation>De sessie van %1 die begon op %2 verwijderen?</translation>
    </message>
    <message>
        <source>Add Session</source>
        <translation>Sessie toevoegen</translation>
    </message>
    <message>
        <source>&amp;Start:</source>
        <translation>&amp;Begin:</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>A field&apos;s label: the timer&apos;s label as the user typed it.</extracomment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>The current log is %1 now; nothing was changed in the log shown before.</source>
        <translation>Het huidige logboek is nu %1; in het eerder getoonde logboek is niets veranderd.</translation>
    </message>
</context>
<context>
    <name>TMainDlg</name>
    <message>
        <source>Tickwell &amp;Log File:</source>
        <translation>Tickwell-&amp;logbestand:</translation>
    </message>
    <message>
        <source>Tickwell Log File</source>
        <translation>Tickwell-logbestand</translation>
    </message>
    <message>
        <source>User &amp;Name:</source>
        <translation>Gebr&amp;uiker:</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source> Online Ser&amp;vice </source>
        <extracomment>A group box&apos;s caption: the blanks keep it off the frame&apos;s line.</extracomment>
        <translation> Online&amp;dienst </translation>
    </message>
    <message>
        <source>Online Service</source>
        <translation>Onlinedienst</translation>
    </message>
    <message>
        <source> Service &amp;Timers </source>
        <extracomment>A group box&apos;s caption: the blanks keep it off the frame&apos;s line.</extracomment>
        <translation> Dienst&amp;timers </translation>
    </message>
    <message>
        <source>Service Timers</source>
        <translation>Diensttimers</translation>
    </message>
    <message>
        <source>Timer %1 label</source>
        <translation>Timer %1, naam</translation>
    </message>
    <message>
        <source>Timer %1 time</source>
        <translation>Timer %1, tijd</translation>
    </message>
    <message>
        <source>&amp;Begin</source>
        <translation>Be&amp;ginnen</translation>
    </message>
    <message>
        <source>&amp;Update Log</source>
        <translation>Logboek bij&amp;werken</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Stoppen</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>W&amp;issen</translation>
    </message>
    <message>
        <source>Running figure</source>
        <translation>Rennend figuurtje</translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <translation>Stopwatch</translation>
    </message>
    <message>
        <source>running</source>
        <extracomment>Said by a screen reader after the time of the timer that runs.</extracomment>
        <translation>loopt</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Menubalk</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;New Log File</source>
        <translation>&amp;Nieuw logbestand</translation>
    </message>
    <message>
        <source>&amp;Open Log</source>
        <translation>Logboek &amp;openen</translation>
    </message>
    <message>
        <source>&amp;Remove Log</source>
        <translation>Logboek &amp;verwijderen</translation>
    </message>
    <message>
        <source>&amp;View Log</source>
        <translation>Logboek &amp;bekijken</translation>
    </message>
    <message>
        <source>&amp;Summary</source>
        <translation>Over&amp;zicht</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Geschiedenis</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opties</translation>
    </message>
    <message>
        <source>Stay On &amp;Top</source>
        <translation>Altijd &amp;bovenop</translation>
    </message>
    <message>
        <source>&amp;Sort Log</source>
        <translation>Logboek &amp;sorteren</translation>
    </message>
    <message>
        <source>By &amp;Date</source>
        <translation>Op &amp;datum</translation>
    </message>
    <message>
        <source>By &amp;Name</source>
        <translation>Op &amp;naam</translation>
    </message>
    <message>
        <source>&amp;Warnings</source>
        <translation>&amp;Waarschuwingen</translation>
    </message>
    <message>
        <source>Service &amp;Fees</source>
        <translation>&amp;Diensttarieven</translation>
    </message>
    <message>
        <source>&amp;Auto Run</source>
        <translation>&amp;Automatisch starten</translation>
    </message>
    <message>
        <source>&amp;Connection</source>
        <translation>&amp;Verbinding</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhoud</translation>
    </message>
    <message>
        <source>&amp;Quick Start Help</source>
        <translation>&amp;Snelstarthulp</translation>
    </message>
    <message>
        <source>&amp;About Tickwell</source>
        <translation>&amp;Over Tickwell</translation>
    </message>
    <message>
        <source>&amp;Update Log</source>
        <comment>button</comment>
        <extracomment>The main window&apos;s button, narrower than the menu: where the menu&apos;s words are too long, a shorter form.</extracomment>
        <translation>Bij&amp;werken</translation>
    </message>
</context>
<context>
    <name>TQtFileDialog</name>
    <message>
        <source>%1
The folder does not exist.</source>
        <translation>%1
De map bestaat niet.</translation>
    </message>
</context>
<context>
    <name>TQtMessages</name>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vraag</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
</context>
<context>
    <name>TQtProgramStarter</name>
    <message>
        <source>The desktop&apos;s opener ended abnormally.</source>
        <translation>Het programma waarmee het bureaublad bestanden opent, is abnormaal beëindigd.</translation>
    </message>
    <message>
        <source>The desktop&apos;s opener ended with status %1.</source>
        <translation>Het programma waarmee het bureaublad bestanden opent, is beëindigd met status %1.</translation>
    </message>
    <message>
        <source>No program is set to open it.</source>
        <translation>Er is geen programma ingesteld om het te openen.</translation>
    </message>
</context>
<context>
    <name>TSummaryDlg</name>
    <message>
        <source>Tickwell Summary</source>
        <translation>Tickwell – Overzicht</translation>
    </message>
    <message>
        <source>Billing cycle</source>
        <translation>Factuurperiode</translation>
    </message>
    <message>
        <source>Time on line</source>
        <translation>Onlinetijd</translation>
    </message>
    <message>
        <source>Used</source>
        <extracomment>The columns of each timer&apos;s row: the time used, the free time left, what it costs.</extracomment>
        <translation>Gebruikt</translation>
    </message>
    <message>
        <source>Free left</source>
        <translation>Resterend</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>All timers</source>
        <translation>Alle timers</translation>
    </message>
    <message>
        <source>Monthly fee</source>
        <translation>Maandbedrag</translation>
    </message>
    <message>
        <source>Cost so far</source>
        <translation>Kosten tot nu toe</translation>
    </message>
    <message>
        <source>Forecast for the whole cycle</source>
        <translation>Prognose voor de hele periode</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>The log could not be read: the figures hold the session being timed alone.</source>
        <translation>Het logboek kon niet worden gelezen: de cijfers bevatten alleen de sessie die wordt getimed.</translation>
    </message>
</context>
<context>
    <name>TSvcFeesDlg</name>
    <message>
        <source>Tickwell - Service Fees</source>
        <translation>Tickwell – Diensttarieven</translation>
    </message>
    <message>
        <source>&amp;Monthly Fee</source>
        <translation>&amp;Maandbedrag</translation>
    </message>
    <message>
        <source>Free Hours</source>
        <translation>Inbegrepen uren</translation>
    </message>
    <message>
        <source>Cost Per Hour</source>
        <translation>Uurtarief</translation>
    </message>
    <message>
        <source>&amp;Combined</source>
        <translation>&amp;Gezamenlijk</translation>
    </message>
    <message>
        <source>Timer &amp;%1</source>
        <extracomment>A row of the fees where the timer has no label yet; its number is its key letter.</extracomment>
        <translation>Timer &amp;%1</translation>
    </message>
    <message>
        <source>Monthly Fee</source>
        <translation>Maandbedrag</translation>
    </message>
    <message>
        <source>Combined free hours</source>
        <translation>Gezamenlijke inbegrepen uren</translation>
    </message>
    <message>
        <source>Combined cost per hour</source>
        <translation>Gezamenlijk uurtarief</translation>
    </message>
    <message>
        <source>Timer %1 free hours</source>
        <translation>Timer %1, inbegrepen uren</translation>
    </message>
    <message>
        <source>Timer %1 cost per hour</source>
        <translation>Timer %1, uurtarief</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Billing Cycle</source>
        <translation>&amp;Factuurperiode</translation>
    </message>
    <message>
        <source>Billing Cycle</source>
        <translation>Factuurperiode</translation>
    </message>
    <message>
        <source>Tickwell Service Fees</source>
        <translation>Tickwell – Diensttarieven</translation>
    </message>
    <message>
        <source>An error occurred converting one of the numeric values.</source>
        <translation>Er is een fout opgetreden bij het omzetten van een van de getallen.</translation>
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
        <translation>Terug naar het hoofdvenster; de lopende timer blijft lopen</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Loopt</translation>
    </message>
    <message>
        <source>%1, stopped</source>
        <extracomment>What a screen reader says for the caption strip while the clock is stopped: the caption, &quot;, stopped&quot;.</extracomment>
        <translation>%1, gestopt</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestopt</translation>
    </message>
</context>
<context>
    <name>TTrayIcon</name>
    <message>
        <source>&amp;Show Tickwell</source>
        <translation>Tickwell &amp;tonen</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Stoppen</translation>
    </message>
    <message>
        <source>&amp;Update Log</source>
        <translation>Logboek bij&amp;werken</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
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
        <translation>%1, loopt</translation>
    </message>
    <message>
        <source>Asleep: %1</source>
        <extracomment>The bar&apos;s caption while the computer sleeps; %1 is the connection&apos;s name.</extracomment>
        <translation>Slaapstand: %1</translation>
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
        <translation>Wachtend: %1</translation>
    </message>
    <message>
        <source>Logged: %1</source>
        <translation>Gelogd: %1</translation>
    </message>
</context>
<context>
    <name>WindowDates</name>
    <message>
        <source>%1 to %2</source>
        <extracomment>A span of days, both counted, in the user&apos;s short date format: &quot;01.01.27 to 31.01.27&quot;</extracomment>
        <translation>%1 t/m %2</translation>
    </message>
</context>
</TS>
