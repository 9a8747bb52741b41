<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>AutoRun</name>
    <message>
        <source>The Command Line file name or path is not correct. Please check this information.</source>
        <translation>De bestandsnaam of het pad bij Opdrachtregel is niet juist. Controleer deze gegevens.</translation>
    </message>
    <message>
        <source>The Command Line file name is not an executable file. Please check this information.</source>
        <translation>Het bestand bij Opdrachtregel is geen uitvoerbaar bestand. Controleer deze gegevens.</translation>
    </message>
    <message>
        <source>Is it OK to leave the Working Directory blank?</source>
        <translation>Is het goed om de Werkmap leeg te laten?</translation>
    </message>
    <message>
        <source>The Working Directory is incomplete. Please check this information.</source>
        <translation>De Werkmap is onvolledig. Controleer deze gegevens.</translation>
    </message>
    <message>
        <source>The Working Directory is not valid. Please check this information.</source>
        <translation>De Werkmap is niet geldig. Controleer deze gegevens.</translation>
    </message>
</context>
<context>
    <name>Clock</name>
    <message>
        <source>Tickwell - stopped</source>
        <extracomment>The tray icon&apos;s tooltip while a session waits with no timer running</extracomment>
        <translation>Tickwell - gestopt</translation>
    </message>
</context>
<context>
    <name>ConnectionRows</name>
    <message>
        <source>%1 (%2, metered, on line now)</source>
        <extracomment>%1 is the connection&apos;s name as NetworkManager has it, %2 its kind (Wi-Fi, ...)</extracomment>
        <translation>%1 (%2, met datalimiet, nu online)</translation>
    </message>
    <message>
        <source>%1 (%2, metered)</source>
        <translation>%1 (%2, met datalimiet)</translation>
    </message>
    <message>
        <source>%1 (%2, on line now)</source>
        <translation>%1 (%2, nu online)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>On line now</source>
        <extracomment>What a screen reader says of a connection on line, and its tooltip</extracomment>
        <translation>Nu online</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wifi</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>Mobile broadband</source>
        <translation>Mobiel breedband</translation>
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
        <translation>Onbekend bij NetworkManager (%1)</translation>
    </message>
    <message>
        <source>NetworkManager does not know this chosen connection now (%1); it stays chosen until you untick it.</source>
        <translation>NetworkManager kent deze gekozen verbinding nu niet (%1); ze blijft gekozen tot je het vinkje weghaalt.</translation>
    </message>
    <message>
        <source>Name not known yet (%1)</source>
        <translation>Naam nog niet bekend (%1)</translation>
    </message>
    <message>
        <source>NetworkManager has not yet said which connection this is (%1).</source>
        <translation>NetworkManager heeft nog niet gezegd welke verbinding dit is (%1).</translation>
    </message>
</context>
<context>
    <name>CostSoFar</name>
    <message>
        <source>Cost so far %1</source>
        <extracomment>The timer bar&apos;s and the tray&apos;s tooltip: %1 is money as the report writes it ($9.95)</extracomment>
        <translation>Kosten tot nu toe: %1</translation>
    </message>
    <message>
        <source>%1: no free hours</source>
        <extracomment>The timer bar&apos;s tooltip: %1 is the running timer&apos;s label, %2 the free time left (0:10:00)</extracomment>
        <translation>%1: geen inbegrepen uren</translation>
    </message>
    <message>
        <source>%1: %2 free left</source>
        <translation>%1: nog %2 inbegrepen tijd</translation>
    </message>
    <message>
        <source>%1: %2 free left of all timers</source>
        <translation>%1: nog %2 gezamenlijke inbegrepen tijd</translation>
    </message>
</context>
<context>
    <name>CostWarnings</name>
    <message>
        <source>%1: free time used up</source>
        <extracomment>A notification&apos;s summary; %1 is a timer&apos;s label or &quot;All timers&quot;</extracomment>
        <translation>%1: inbegrepen tijd is op</translation>
    </message>
    <message>
        <source>%1 - no free time</source>
        <extracomment>The timer bar&apos;s short caption strip: keep &quot; - &quot; after the label, which is cut there when the strip is too narrow; keep it short</extracomment>
        <translation>%1 - opgebruikt</translation>
    </message>
    <message>
        <source>%1: %2 free time left</source>
        <extracomment>A notification&apos;s summary; %1 is a timer&apos;s label or &quot;All timers&quot;, %2 the time left as 0:10:00</extracomment>
        <translation>%1: nog %2 inbegrepen tijd over</translation>
    </message>
    <message>
        <source>%1 - %2 free</source>
        <extracomment>The timer bar&apos;s short caption strip: keep &quot; - &quot; after the label, which is cut there when the strip is too narrow; keep it short</extracomment>
        <translation>%1 - %2 over</translation>
    </message>
    <message>
        <source>Cost so far %1 in the billing cycle %2 to %3.</source>
        <extracomment>A notification&apos;s text: %1 is money as the report writes it ($9.95), %2 and %3 the cycle&apos;s first and last day</extracomment>
        <translation>Kosten tot nu toe: %1 in de factuurperiode %2 t/m %3.</translation>
    </message>
    <message>
        <source>All timers</source>
        <extracomment>The combined free hours&apos; warnings name them so, as the Summary&apos;s row does</extracomment>
        <translation>Alle timers</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>This Wayland desktop does not let Tickwell place its windows: the timer bar does not go where it was, it cannot be dragged, and Stay On Top does not keep it above other windows.</source>
        <translation>Dit Wayland-bureaublad laat Tickwell zijn vensters niet plaatsen: de timerbalk gaat niet naar de plek waar hij was, hij kan niet worden versleept, en ‘Altijd bovenop’ houdt hem niet boven andere vensters.</translation>
    </message>
</context>
<context>
    <name>FileResult</name>
    <message>
        <source>read %1: %2</source>
        <translation>lezen van %1: %2</translation>
    </message>
    <message>
        <source>write %1: %2</source>
        <translation>schrijven van %1: %2</translation>
    </message>
    <message>
        <source>rename %1: %2</source>
        <translation>hernoemen van %1: %2</translation>
    </message>
    <message>
        <source>remove %1: %2</source>
        <translation>verwijderen van %1: %2</translation>
    </message>
    <message>
        <source>open %1: %2</source>
        <translation>openen van %1: %2</translation>
    </message>
    <message>
        <source>change to %1: %2</source>
        <translation>wisselen naar %1: %2</translation>
    </message>
    <message>
        <source>lock %1: %2</source>
        <translation>vergrendelen van %1: %2</translation>
    </message>
    <message>
        <source>damaged session line</source>
        <translation>beschadigde sessieregel</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Kan niet schrijven naar %1</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>%1 is missing</source>
        <translation>%1 ontbreekt</translation>
    </message>
    <message>
        <source>%1 reads %2, which is not a date</source>
        <translation>%1 luidt %2, wat geen datum is</translation>
    </message>
    <message>
        <source>%1 reads %2, which is not a whole number</source>
        <translation>%1 luidt %2, wat geen geheel getal is</translation>
    </message>
    <message>
        <source>%1 reads %2, which is not between %3 and %4</source>
        <translation>%1 luidt %2, wat niet tussen %3 en %4 ligt</translation>
    </message>
    <message>
        <source>the file holds no session</source>
        <translation>het bestand bevat geen sessie</translation>
    </message>
    <message>
        <source>the session&apos;s start</source>
        <extracomment>A part of the saved session, put in as %1 of the texts that say what is wrong with it (&quot;%1 is missing&quot;).</extracomment>
        <translation>het begin van de sessie</translation>
    </message>
    <message>
        <source>the session&apos;s start lies before the calendar&apos;s first day</source>
        <translation>het begin van de sessie ligt vóór de eerste dag van de kalender</translation>
    </message>
    <message>
        <source>the session&apos;s start lies in the future</source>
        <translation>het begin van de sessie ligt in de toekomst</translation>
    </message>
    <message>
        <source>the time of timer %1</source>
        <translation>de tijd van timer %1</translation>
    </message>
    <message>
        <source>the running timer</source>
        <translation>de lopende timer</translation>
    </message>
    <message>
        <source>the user name</source>
        <translation>de gebruikersnaam</translation>
    </message>
    <message>
        <source>the log file</source>
        <translation>het logbestand</translation>
    </message>
    <message>
        <source>the time it was saved</source>
        <translation>het tijdstip van opslaan</translation>
    </message>
    <message>
        <source>it was saved before the session began</source>
        <translation>ze is opgeslagen voordat de sessie begon</translation>
    </message>
    <message>
        <source>the time it was saved lies in the future</source>
        <translation>het tijdstip van opslaan ligt in de toekomst</translation>
    </message>
    <message>
        <source>it names no log file</source>
        <translation>ze noemt geen logbestand</translation>
    </message>
    <message>
        <source>the commit mark</source>
        <translation>de vastleggingsmarkering</translation>
    </message>
    <message>
        <source>Unable to remove %1</source>
        <translation>Kan %1 niet verwijderen</translation>
    </message>
    <message>
        <source>A session saved by an earlier run could not be read: %1. Tickwell goes on without it.</source>
        <translation>Een sessie die bij een eerdere start is opgeslagen, kon niet worden gelezen: %1. Tickwell gaat zonder die sessie verder.</translation>
    </message>
    <message>
        <source>Tickwell was not closed normally. The session that began on %1 at %2 has come back with %3 timed, but its log %4 cannot be found. The session is kept in %5 until it is logged or cleared: Update Log adds it to the current log %6; Clear drops it.</source>
        <translation>Tickwell is niet normaal afgesloten. De sessie die op %1 om %2 begon, is terug met %3 gemeten tijd, maar het logboek %4 is niet te vinden. De sessie blijft bewaard in %5 tot ze is vastgelegd of gewist: ‘Logboek bijwerken’ voegt haar toe aan het huidige logboek %6; ‘Wissen’ verwijdert haar.</translation>
    </message>
    <message>
        <source>Tickwell was not closed normally. The session that began on %1 at %2 has come back with %3 timed. Update Log adds it to the log; Clear drops it.</source>
        <translation>Tickwell is niet normaal afgesloten. De sessie die op %1 om %2 begon, is terug met %3 gemeten tijd. ‘Logboek bijwerken’ voegt haar toe aan het logboek; ‘Wissen’ verwijdert haar.</translation>
    </message>
    <message>
        <source>The session could not be saved against a crash (%1). The timers go on counting.</source>
        <translation>De sessie kon niet worden veiliggesteld tegen een crash (%1). De timers tellen door.</translation>
    </message>
    <message>
        <source>The saved session could not be removed (%1). Delete the file before the next start, or the session will be offered again.</source>
        <translation>De opgeslagen sessie kon niet worden verwijderd (%1). Verwijder het bestand vóór de volgende start, anders wordt de sessie opnieuw aangeboden.</translation>
    </message>
</context>
<context>
    <name>LogCycle</name>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1 kan niet worden gelezen</translation>
    </message>
    <message>
        <source>An error occurred writing %1</source>
        <translation>Er is een fout opgetreden bij het schrijven van %1</translation>
    </message>
    <message>
        <source>%1 does not look like a Tickwell log. Replace it with a new log?</source>
        <translation>%1 lijkt geen Tickwell-logboek. Vervangen door een nieuw logboek?</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to overwrite it?</source>
        <translation>%1 bestaat al. Wil je het overschrijven?</translation>
    </message>
    <message>
        <source>%1 is in use by another program. Nothing was written; try again in a moment.</source>
        <translation>%1 wordt door een ander programma gebruikt. Er is niets geschreven; probeer het zo meteen opnieuw.</translation>
    </message>
    <message>
        <source>%1. The session is in the log already; the log&apos;s parameters were not saved.</source>
        <translation>%1. De sessie staat al in het logboek; de parameters van het logboek zijn niet opgeslagen.</translation>
    </message>
    <message>
        <source>%1 cannot be locked against other programs (%2). Nothing was written.</source>
        <translation>%1 kan niet worden vergrendeld tegen andere programma’s (%2). Er is niets geschreven.</translation>
    </message>
    <message>
        <source>Too many Log File entries. Nothing was written; please open a new Log File. %1 holds %2 sessions and this one; a Log File takes %3.</source>
        <translation>Te veel items in het logbestand. Er is niets geschreven; open een nieuw logbestand. %1 bevat %2 sessies en deze; een logbestand bevat er hoogstens %3.</translation>
    </message>
    <message>
        <source>Too many Log File entries. Nothing was written; please open a new Log File. %1 holds %2 sessions; a Log File takes %3.</source>
        <translation>Te veel items in het logbestand. Er is niets geschreven; open een nieuw logbestand. %1 bevat %2 sessies; een logbestand bevat er hoogstens %3.</translation>
    </message>
</context>
<context>
    <name>LogEdit</name>
    <message>
        <source>%1 does not look like a Tickwell log</source>
        <translation>%1 lijkt geen Tickwell-logboek</translation>
    </message>
    <message>
        <source>%1&apos;s session of %2</source>
        <extracomment>%1: the user&apos;s name in quotes; %2: the start, as 1996-03-02 21:05. Put in as %1 of the refusals below.</extracomment>
        <translation>de sessie van %1 van %2</translation>
    </message>
    <message>
        <source>the timers add up to more time than a session can hold</source>
        <translation>de timers tellen op tot meer tijd dan een sessie kan bevatten</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 bestaat niet</translation>
    </message>
    <message>
        <source>%1 is not the only one of its user at its start</source>
        <translation>%1 is niet de enige sessie van deze gebruiker met dit begin</translation>
    </message>
    <message>
        <source>the log holds no %1</source>
        <translation>het logboek bevat %1 niet</translation>
    </message>
    <message>
        <source>%1 has changed in the log since it was read</source>
        <translation>%1 is in het logboek veranderd sinds ze is gelezen</translation>
    </message>
    <message>
        <source>the log already holds %1</source>
        <translation>het logboek bevat %1 al</translation>
    </message>
    <message>
        <source>%1 would not read back from the report as it is</source>
        <translation>%1 zou niet zo uit het rapport worden teruggelezen als ze is</translation>
    </message>
    <message>
        <source>%1 is full: no session can be added</source>
        <translation>%1 is vol: er kan geen sessie worden toegevoegd</translation>
    </message>
    <message>
        <source>An error occurred writing %1</source>
        <translation>Er is een fout opgetreden bij het schrijven van %1</translation>
    </message>
    <message>
        <source>the user name holds a control character</source>
        <translation>de gebruikersnaam bevat een stuurteken</translation>
    </message>
    <message>
        <source>a time is h:mm:ss, such as 1:05:00, not %1</source>
        <translation>een tijd is h:mm:ss, zoals 1:05:00, niet %1</translation>
    </message>
    <message>
        <source>%1 is longer than a session can be</source>
        <translation>%1 is langer dan een sessie kan zijn</translation>
    </message>
    <message>
        <source>the start is no date of the calendar</source>
        <translation>het begin is geen datum van de kalender</translation>
    </message>
    <message>
        <source>the local clock skips the start %1 (a change of the time)</source>
        <translation>de lokale klok slaat het begin %1 over (een verzetting van de klok)</translation>
    </message>
    <message>
        <source>the log keeps two-digit years, so a session must start between %1 and %2</source>
        <translation>het logboek houdt jaren met twee cijfers bij, dus een sessie moet tussen %1 en %2 beginnen</translation>
    </message>
    <message>
        <source>a session has timers 1 to 4</source>
        <translation>een sessie heeft timers 1 t/m 4</translation>
    </message>
    <message>
        <source>a timer&apos;s time is not below 0:00:00</source>
        <translation>de tijd van een timer ligt niet onder 0:00:00</translation>
    </message>
    <message>
        <source>the correction names no session</source>
        <translation>de correctie noemt geen sessie</translation>
    </message>
</context>
<context>
    <name>LogFiles</name>
    <message>
        <source>Log files (*.LOG)|*.LOG|All files (*.*)|*.*</source>
        <extracomment>The file dialog&apos;s filters: a description, &quot;|&quot;, its patterns, &quot;|&quot;, and so on; only the descriptions are translated.</extracomment>
        <translation>Logbestanden (*.LOG)|*.LOG|Alle bestanden (*.*)|*.*</translation>
    </message>
    <message>
        <source>Tickwell - New Log File</source>
        <translation>Tickwell – Nieuw logbestand</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>The file dialog&apos;s button that makes the new log.</extracomment>
        <translation>Aanmaken</translation>
    </message>
    <message>
        <source>Tickwell - Open Log File</source>
        <translation>Tickwell – Logbestand openen</translation>
    </message>
    <message>
        <source>Tickwell - Remove Log File</source>
        <translation>Tickwell – Logbestand verwijderen</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>The file dialog&apos;s button that removes the chosen log.</extracomment>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>A timer session has not been saved. Would you like to Update the current log file?</source>
        <translation>Een timersessie is niet opgeslagen. Wil je het huidige logbestand bijwerken?</translation>
    </message>
    <message>
        <source>An error occurred creating %1</source>
        <translation>Er is een fout opgetreden bij het aanmaken van %1</translation>
    </message>
    <message>
        <source>An error occurred opening %1</source>
        <translation>Er is een fout opgetreden bij het openen van %1</translation>
    </message>
    <message>
        <source>Can not remove the active Log File.</source>
        <translation>Het actieve logbestand kan niet worden verwijderd.</translation>
    </message>
</context>
<context>
    <name>LogLock</name>
    <message>
        <source>cannot open %1: %2</source>
        <translation>kan %1 niet openen: %2</translation>
    </message>
    <message>
        <source>%1 is a link; a lock file is never followed</source>
        <translation>%1 is een koppeling; een vergrendelbestand wordt nooit gevolgd</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 is geen gewoon bestand</translation>
    </message>
    <message>
        <source>cannot make %1 in %2: %3</source>
        <translation>kan %1 niet aanmaken in %2: %3</translation>
    </message>
    <message>
        <source>%1 is held by a program that has not yet written its name</source>
        <translation>%1 wordt vastgehouden door een programma dat zijn naam nog niet heeft geschreven</translation>
    </message>
    <message>
        <source>%1 is held by process %2 on host %3; if that program is no longer running, remove %4</source>
        <translation>%1 wordt vastgehouden door proces %2 op host %3; draait dat programma niet meer, verwijder dan %4</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>kan %1 niet schrijven: %2</translation>
    </message>
    <message>
        <source>cannot lock %1: %2</source>
        <translation>kan %1 niet vergrendelen: %2</translation>
    </message>
    <message>
        <source>%1 is held by another program</source>
        <translation>%1 wordt vastgehouden door een ander programma</translation>
    </message>
</context>
<context>
    <name>LogReader</name>
    <message>
        <source>%1, line %2: damaged session line</source>
        <translation>%1, regel %2: beschadigde sessieregel</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Kan %1 niet lezen: %2</translation>
    </message>
    <message>
        <source>The Log File is almost full. Please open a new Log File.</source>
        <translation>Het logbestand is bijna vol. Open een nieuw logbestand.</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 is geen gewoon bestand</translation>
    </message>
    <message>
        <source>%1 is a link that another user made in a shared folder; it is not followed</source>
        <translation>%1 is een koppeling die een andere gebruiker in een gedeelde map heeft gemaakt; ze wordt niet gevolgd</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 is alleen-lezen</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>%1. The settings are neither read from it nor saved into it.</source>
        <translation>%1. De instellingen worden er niet uit gelezen en er niet in opgeslagen.</translation>
    </message>
    <message>
        <source>The working directory %1 could not be made current: %2</source>
        <translation>De werkmap %1 kon niet de huidige map worden: %2</translation>
    </message>
    <message>
        <source>The program %1 could not be started: %2

It is the log&apos;s Auto Run command line.</source>
        <translation>Het programma %1 kon niet worden gestart: %2

Het is de opdrachtregel bij Automatisch starten van het logboek.</translation>
    </message>
    <message>
        <source>No program to show the log file was found:
%1
%2

Name a text viewer as Viewer in the [Tickwell] section of
%3</source>
        <translation>Er is geen programma gevonden om het logbestand te tonen:
%1
%2

Geef een tekstviewer op als Viewer in de sectie [Tickwell] van
%3</translation>
    </message>
    <message>
        <source>The viewer %1 could not be started: %2

It is named as Viewer in
%3</source>
        <translation>De viewer %1 kon niet worden gestart: %2

Hij staat als Viewer in
%3</translation>
    </message>
    <message>
        <source>Some changes have not been saved. Would you like to Update the Log file?</source>
        <translation>Sommige wijzigingen zijn niet opgeslagen. Wil je het logbestand bijwerken?</translation>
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
    <message>
        <source>The help pages cannot be read from %1.</source>
        <translation>De helppagina’s kunnen niet uit %1 worden gelezen.</translation>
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
    <message>
        <source>&apos;%1&apos; is not a valid date and time</source>
        <translation>‘%1’ is geen geldige datum en tijd</translation>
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
