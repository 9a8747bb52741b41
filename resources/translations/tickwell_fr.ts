<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Clock</name>
    <message>
        <source>Tickwell - stopped</source>
        <extracomment>The tray icon&apos;s tooltip while a session waits with no timer running</extracomment>
        <translation>Tickwell - arrêté</translation>
    </message>
</context>
<context>
    <name>ConnectionRows</name>
    <message>
        <source>%1 (%2, metered, on line now)</source>
        <extracomment>%1 is the connection&apos;s name as NetworkManager has it, %2 its kind (Wi-Fi, ...)</extracomment>
        <translation>%1 (%2, limitée, en ligne)</translation>
    </message>
    <message>
        <source>%1 (%2, metered)</source>
        <translation>%1 (%2, limitée)</translation>
    </message>
    <message>
        <source>%1 (%2, on line now)</source>
        <translation>%1 (%2, en ligne)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>On line now</source>
        <extracomment>What a screen reader says of a connection on line, and its tooltip</extracomment>
        <translation>En ligne</translation>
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
        <translation>Haut débit mobile</translation>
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
        <translation>Inconnue de NetworkManager (%1)</translation>
    </message>
    <message>
        <source>NetworkManager does not know this chosen connection now (%1); it stays chosen until you untick it.</source>
        <translation>NetworkManager ne connaît pas cette connexion choisie pour le moment (%1) ; elle reste choisie jusqu’à ce que vous la décochiez.</translation>
    </message>
    <message>
        <source>Name not known yet (%1)</source>
        <translation>Nom pas encore connu (%1)</translation>
    </message>
    <message>
        <source>NetworkManager has not yet said which connection this is (%1).</source>
        <translation>NetworkManager n’a pas encore dit de quelle connexion il s’agit (%1).</translation>
    </message>
</context>
<context>
    <name>CostSoFar</name>
    <message>
        <source>Cost so far %1</source>
        <extracomment>The timer bar&apos;s and the tray&apos;s tooltip: %1 is money as the report writes it ($9.95)</extracomment>
        <translation>Coût jusqu’ici : %1</translation>
    </message>
    <message>
        <source>%1: no free hours</source>
        <extracomment>The timer bar&apos;s tooltip: %1 is the running timer&apos;s label, %2 the free time left (0:10:00)</extracomment>
        <translation>%1 : pas d’heures incluses</translation>
    </message>
    <message>
        <source>%1: %2 free left</source>
        <translation>%1 : %2 de temps inclus restant</translation>
    </message>
    <message>
        <source>%1: %2 free left of all timers</source>
        <translation>%1 : %2 de temps inclus commun restant</translation>
    </message>
</context>
<context>
    <name>CostWarnings</name>
    <message>
        <source>%1: free time used up</source>
        <extracomment>A notification&apos;s summary; %1 is a timer&apos;s label or &quot;All timers&quot;</extracomment>
        <translation>%1 : temps inclus épuisé</translation>
    </message>
    <message>
        <source>%1 - no free time</source>
        <extracomment>The timer bar&apos;s short caption strip: keep &quot; - &quot; after the label, which is cut there when the strip is too narrow; keep it short</extracomment>
        <translation>%1 - épuisé</translation>
    </message>
    <message>
        <source>%1: %2 free time left</source>
        <extracomment>A notification&apos;s summary; %1 is a timer&apos;s label or &quot;All timers&quot;, %2 the time left as 0:10:00</extracomment>
        <translation>%1 : %2 de temps inclus restant</translation>
    </message>
    <message>
        <source>%1 - %2 free</source>
        <extracomment>The timer bar&apos;s short caption strip: keep &quot; - &quot; after the label, which is cut there when the strip is too narrow; keep it short</extracomment>
        <translation>%1 - %2 restant</translation>
    </message>
    <message>
        <source>Cost so far %1 in the billing cycle %2 to %3.</source>
        <extracomment>A notification&apos;s text: %1 is money as the report writes it ($9.95), %2 and %3 the cycle&apos;s first and last day</extracomment>
        <translation>Coût jusqu’ici : %1 pour la période de facturation du %2 au %3.</translation>
    </message>
    <message>
        <source>All timers</source>
        <extracomment>The combined free hours&apos; warnings name them so, as the Summary&apos;s row does</extracomment>
        <translation>Tous les chronos</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>This Wayland desktop does not let Tickwell place its windows: the timer bar does not go where it was, it cannot be dragged, and Stay On Top does not keep it above other windows.</source>
        <translation>Ce bureau Wayland ne permet pas à Tickwell de placer ses fenêtres : la barre des chronomètres ne revient pas à l’endroit où elle était, elle ne peut pas être déplacée, et « Toujours au premier plan » ne la garde pas au-dessus des autres fenêtres.</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About Tickwell</source>
        <translation>À propos de Tickwell</translation>
    </message>
    <message>
        <source>Tickwell: a clock face</source>
        <translation>Tickwell : un cadran d’horloge</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Times your time on line and logs what it costs.</source>
        <translation>Mesure votre temps de connexion et ce qu’il coûte.</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Tickwell developers</source>
        <translation>Copyright © 2026 Les développeurs de Tickwell</translation>
    </message>
    <message>
        <source>Free software under the &lt;a href=&quot;https://www.gnu.org/licenses/gpl-3.0.html&quot;&gt;GNU General Public License, version 3 or later&lt;/a&gt;. It comes with ABSOLUTELY NO WARRANTY.</source>
        <translation>Logiciel libre sous la &lt;a href=&quot;https://www.gnu.org/licenses/gpl-3.0.html&quot;&gt;GNU General Public License, version 3 ou ultérieure&lt;/a&gt;. Il est fourni SANS AUCUNE GARANTIE.</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later. It comes with ABSOLUTELY NO WARRANTY.</source>
        <translation>Logiciel libre sous la GNU General Public License, version 3 ou ultérieure. Il est fourni SANS AUCUNE GARANTIE.</translation>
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
        <translation>Tickwell – Lancement automatique</translation>
    </message>
    <message>
        <source>&amp;Command Line:</source>
        <translation>&amp;Ligne de commande :</translation>
    </message>
    <message>
        <source>&amp;Working Directory</source>
        <translation>&amp;Répertoire de travail</translation>
    </message>
    <message>
        <source>&amp;Begin Application Automatically</source>
        <translation>&amp;Commencer automatiquement</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
</context>
<context>
    <name>TConnectionDlg</name>
    <message>
        <source>Tickwell Connection</source>
        <translation>Tickwell – Connexion</translation>
    </message>
    <message>
        <source>Time &amp;sessions on these connections:</source>
        <translation>Chronométrer les &amp;sessions sur ces connexions :</translation>
    </message>
    <message>
        <source>Any &amp;metered connection</source>
        <translation>Toute connexion &amp;limitée</translation>
    </message>
    <message>
        <source>Time it on &amp;timer</source>
        <translation>Compter sur le &amp;chronomètre</translation>
    </message>
    <message>
        <source> seconds</source>
        <extracomment>After the number in the box, its blank included: &quot;30 seconds&quot;.</extracomment>
        <translation> secondes</translation>
    </message>
    <message>
        <source>&amp;Keep one session across a drop of up to</source>
        <translation>&amp;Garder la session si la coupure dure au plus</translation>
    </message>
    <message>
        <source>&amp;Add a finished session to the log at once</source>
        <translation>&amp;Ajouter aussitôt au journal une session terminée</translation>
    </message>
    <message>
        <source>&amp;Wait for Update Log</source>
        <translation>Attendre la &amp;mise à jour du journal</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>For the log file: </source>
        <extracomment>Before the log file&apos;s name, its blank included.</extracomment>
        <translation>Pour le fichier journal : </translation>
    </message>
    <message>
        <source>T&amp;%1 %2</source>
        <extracomment>A timer&apos;s choice: &quot;T&quot;, the timer&apos;s number (its key letter) and its label: &quot;T1 Timed&quot;.</extracomment>
        <translation>T&amp;%1 %2</translation>
    </message>
    <message>
        <source>Timer %1</source>
        <translation>Chronomètre %1</translation>
    </message>
    <message>
        <source>Timer %1, %2</source>
        <translation>Chronomètre %1, %2</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>Tickwell Help</source>
        <translation>Aide de Tickwell</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Page d’aide</translation>
    </message>
</context>
<context>
    <name>THistoryDlg</name>
    <message>
        <source>Billing &amp;cycles, newest first:</source>
        <translation>&amp;Périodes de facturation, la plus récente d’abord :</translation>
    </message>
    <message>
        <source>Billing cycles</source>
        <translation>Périodes de facturation</translation>
    </message>
    <message>
        <source>&amp;Stack by:</source>
        <translation>&amp;Empiler par :</translation>
    </message>
    <message>
        <source>Stack by</source>
        <translation>Empiler par</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Chronomètre</translation>
    </message>
    <message>
        <source>Time per day</source>
        <translation>Temps par jour</translation>
    </message>
    <message>
        <source>&amp;Days</source>
        <translation>&amp;Jours</translation>
    </message>
    <message>
        <source>Each user&apos;s time and share</source>
        <translation>Temps et part de chaque utilisateur</translation>
    </message>
    <message>
        <source>S&amp;hares</source>
        <translation>P&amp;arts</translation>
    </message>
    <message>
        <source>The cycle&apos;s sessions</source>
        <translation>Les sessions de la période</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>&amp;Renommer…</translation>
    </message>
    <message>
        <source>Set Ti&amp;me...</source>
        <translation>Régler le &amp;temps…</translation>
    </message>
    <message>
        <source>Dele&amp;te</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>Aj&amp;outer…</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Défaire</translation>
    </message>
    <message>
        <source>Sess&amp;ions</source>
        <translation>Sess&amp;ions</translation>
    </message>
    <message>
        <source>The total of each of the last twelve cycles</source>
        <translation>Le TOTAL de chacune des douze dernières périodes</translation>
    </message>
    <message>
        <source>The last twelve cycles</source>
        <translation>Les douze dernières périodes</translation>
    </message>
    <message>
        <source>&amp;Last Twelve Cycles</source>
        <translation>Dou&amp;ze dernières périodes</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Export Table...</source>
        <translation>E&amp;xporter le tableau…</translation>
    </message>
    <message>
        <source>E&amp;xport Chart...</source>
        <translation>Exporter le &amp;graphique…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>History - %1</source>
        <translation>Historique – %1</translation>
    </message>
    <message>
        <source>Each user&apos;s time and share of the cycle %1</source>
        <translation>Temps et part de chaque utilisateur dans la période %1</translation>
    </message>
    <message>
        <source>The sessions of the cycle %1</source>
        <translation>Les sessions de la période %1</translation>
    </message>
    <message>
        <source>Time per day of the cycle %1, by timer</source>
        <translation>Temps par jour de la période %1, par chronomètre</translation>
    </message>
    <message>
        <source>Time per day of the cycle %1, by user</source>
        <translation>Temps par jour de la période %1, par utilisateur</translation>
    </message>
    <message>
        <source>The table beside the chart holds the same figures.</source>
        <translation>Le tableau à côté du graphique contient les mêmes chiffres.</translation>
    </message>
    <message>
        <source>Time per day of the cycle %1</source>
        <translation>Temps par jour de la période %1</translation>
    </message>
    <message>
        <source>Monthly fee</source>
        <translation>Abonnement mensuel</translation>
    </message>
    <message>
        <source>Export Table</source>
        <translation>Exporter le tableau</translation>
    </message>
    <message>
        <source>CSV files (*.csv)|*.csv|All files (*.*)|*.*</source>
        <extracomment>The file dialog&apos;s filters: a description, &quot;|&quot;, its patterns, &quot;|&quot;, and so on; only the descriptions are translated.</extracomment>
        <translation>Fichiers CSV (*.csv)|*.csv|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>Export Chart</source>
        <translation>Exporter le graphique</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)|*.png|All files (*.*)|*.*</source>
        <extracomment>The file dialog&apos;s filters: a description, &quot;|&quot;, its patterns, &quot;|&quot;, and so on; only the descriptions are translated.</extracomment>
        <translation>Images PNG (*.png)|*.png|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>Rename Session</source>
        <translation>Renommer la session</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Nom d’utilisateur :</translation>
    </message>
    <message>
        <source>Set Timer</source>
        <translation>Régler le chronomètre</translation>
    </message>
    <message>
        <source>T&amp;imer:</source>
        <translation>&amp;Chronomètre :</translation>
    </message>
    <message>
        <source>&amp;Time (h:mm:ss):</source>
        <translation>&amp;Temps (h:mm:ss) :</translation>
    </message>
    <message>
        <source>Delete the session of %1 that started %2?</source>
        <translation>Supprimer la session de %1 commencée le %2 ?</translation>
    </message>
    <message>
        <source>Add Session</source>
        <translation>Ajouter une session</translation>
    </message>
    <message>
        <source>&amp;Start:</source>
        <translation>&amp;Début :</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>A field&apos;s label: the timer&apos;s label as the user typed it.</extracomment>
        <translation>%1 :</translation>
    </message>
    <message>
        <source>The current log is %1 now; nothing was changed in the log shown before.</source>
        <translation>Le journal courant est maintenant %1 ; rien n’a été modifié dans le journal affiché auparavant.</translation>
    </message>
</context>
<context>
    <name>TMainDlg</name>
    <message>
        <source>Tickwell &amp;Log File:</source>
        <translation>Fichier &amp;journal :</translation>
    </message>
    <message>
        <source>Tickwell Log File</source>
        <translation>Fichier journal Tickwell</translation>
    </message>
    <message>
        <source>User &amp;Name:</source>
        <translation>&amp;Utilisateur :</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nom d’utilisateur</translation>
    </message>
    <message>
        <source> Online Ser&amp;vice </source>
        <extracomment>A group box&apos;s caption: the blanks keep it off the frame&apos;s line.</extracomment>
        <translation> Service en &amp;ligne </translation>
    </message>
    <message>
        <source>Online Service</source>
        <translation>Service en ligne</translation>
    </message>
    <message>
        <source> Service &amp;Timers </source>
        <extracomment>A group box&apos;s caption: the blanks keep it off the frame&apos;s line.</extracomment>
        <translation> C&amp;hronomètres du service </translation>
    </message>
    <message>
        <source>Service Timers</source>
        <translation>Chronomètres du service</translation>
    </message>
    <message>
        <source>Timer %1 label</source>
        <translation>Nom du chronomètre %1</translation>
    </message>
    <message>
        <source>Timer %1 time</source>
        <translation>Temps du chronomètre %1</translation>
    </message>
    <message>
        <source>&amp;Begin</source>
        <translation>&amp;Commencer</translation>
    </message>
    <message>
        <source>&amp;Update Log</source>
        <translation>&amp;Mettre à jour le journal</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>A&amp;rrêter</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>Running figure</source>
        <translation>Personnage qui court</translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <translation>Chronomètre</translation>
    </message>
    <message>
        <source>running</source>
        <extracomment>Said by a screen reader after the time of the timer that runs.</extracomment>
        <translation>en marche</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Barre de menus</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New Log File</source>
        <translation>&amp;Nouveau fichier journal</translation>
    </message>
    <message>
        <source>&amp;Open Log</source>
        <translation>&amp;Ouvrir un journal</translation>
    </message>
    <message>
        <source>&amp;Remove Log</source>
        <translation>&amp;Supprimer un journal</translation>
    </message>
    <message>
        <source>&amp;View Log</source>
        <translation>&amp;Afficher le journal</translation>
    </message>
    <message>
        <source>&amp;Summary</source>
        <translation>&amp;Récapitulatif</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Historique</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Stay On &amp;Top</source>
        <translation>&amp;Toujours au premier plan</translation>
    </message>
    <message>
        <source>&amp;Sort Log</source>
        <translation>T&amp;rier le journal</translation>
    </message>
    <message>
        <source>By &amp;Date</source>
        <translation>Par &amp;date</translation>
    </message>
    <message>
        <source>By &amp;Name</source>
        <translation>Par &amp;nom</translation>
    </message>
    <message>
        <source>&amp;Warnings</source>
        <translation>&amp;Avertissements</translation>
    </message>
    <message>
        <source>Service &amp;Fees</source>
        <translation>Tarifs du &amp;service</translation>
    </message>
    <message>
        <source>&amp;Auto Run</source>
        <translation>&amp;Lancement automatique</translation>
    </message>
    <message>
        <source>&amp;Connection</source>
        <translation>&amp;Connexion</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Quick Start Help</source>
        <translation>Aide au &amp;démarrage rapide</translation>
    </message>
    <message>
        <source>&amp;About Tickwell</source>
        <translation>À &amp;propos de Tickwell</translation>
    </message>
    <message>
        <source>&amp;Update Log</source>
        <comment>button</comment>
        <extracomment>The main window&apos;s button, narrower than the menu: where the menu&apos;s words are too long, a shorter form.</extracomment>
        <translation>&amp;Mettre à jour</translation>
    </message>
</context>
<context>
    <name>TQtFileDialog</name>
    <message>
        <source>%1
The folder does not exist.</source>
        <translation>%1
Le dossier n’existe pas.</translation>
    </message>
</context>
<context>
    <name>TQtMessages</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
</context>
<context>
    <name>TQtProgramStarter</name>
    <message>
        <source>The desktop&apos;s opener ended abnormally.</source>
        <translation>Le programme d’ouverture du bureau s’est terminé anormalement.</translation>
    </message>
    <message>
        <source>The desktop&apos;s opener ended with status %1.</source>
        <translation>Le programme d’ouverture du bureau s’est terminé avec le code %1.</translation>
    </message>
    <message>
        <source>No program is set to open it.</source>
        <translation>Aucun programme n’est défini pour l’ouvrir.</translation>
    </message>
</context>
<context>
    <name>TSummaryDlg</name>
    <message>
        <source>Tickwell Summary</source>
        <translation>Tickwell – Récapitulatif</translation>
    </message>
    <message>
        <source>Billing cycle</source>
        <translation>Période de facturation</translation>
    </message>
    <message>
        <source>Time on line</source>
        <translation>Temps de connexion</translation>
    </message>
    <message>
        <source>Used</source>
        <extracomment>The columns of each timer&apos;s row: the time used, the free time left, what it costs.</extracomment>
        <translation>Utilisé</translation>
    </message>
    <message>
        <source>Free left</source>
        <translation>Restant</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>All timers</source>
        <translation>Tous les chronos</translation>
    </message>
    <message>
        <source>Monthly fee</source>
        <translation>Abonnement mensuel</translation>
    </message>
    <message>
        <source>Cost so far</source>
        <translation>Coût jusqu’ici</translation>
    </message>
    <message>
        <source>Forecast for the whole cycle</source>
        <translation>Prévision pour toute la période</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>The log could not be read: the figures hold the session being timed alone.</source>
        <translation>Le journal n’a pas pu être lu : les chiffres ne comprennent que la session en cours de chronométrage.</translation>
    </message>
</context>
<context>
    <name>TSvcFeesDlg</name>
    <message>
        <source>Tickwell - Service Fees</source>
        <translation>Tickwell – Tarifs du service</translation>
    </message>
    <message>
        <source>&amp;Monthly Fee</source>
        <translation>Abonne&amp;ment</translation>
    </message>
    <message>
        <source>Free Hours</source>
        <translation>Heures incluses</translation>
    </message>
    <message>
        <source>Cost Per Hour</source>
        <translation>Tarif horaire</translation>
    </message>
    <message>
        <source>&amp;Combined</source>
        <translation>&amp;Commun</translation>
    </message>
    <message>
        <source>Timer &amp;%1</source>
        <extracomment>A row of the fees where the timer has no label yet; its number is its key letter.</extracomment>
        <translation>Chrono &amp;%1</translation>
    </message>
    <message>
        <source>Monthly Fee</source>
        <translation>Abonnement mensuel</translation>
    </message>
    <message>
        <source>Combined free hours</source>
        <translation>Heures incluses communes</translation>
    </message>
    <message>
        <source>Combined cost per hour</source>
        <translation>Tarif horaire commun</translation>
    </message>
    <message>
        <source>Timer %1 free hours</source>
        <translation>Heures incluses du chronomètre %1</translation>
    </message>
    <message>
        <source>Timer %1 cost per hour</source>
        <translation>Tarif horaire du chronomètre %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Billing Cycle</source>
        <translation>Facturation &amp;le</translation>
    </message>
    <message>
        <source>Billing Cycle</source>
        <translation>Période de facturation</translation>
    </message>
    <message>
        <source>Tickwell Service Fees</source>
        <translation>Tickwell – Tarifs du service</translation>
    </message>
    <message>
        <source>An error occurred converting one of the numeric values.</source>
        <translation>Une erreur s’est produite lors de la conversion de l’une des valeurs numériques.</translation>
    </message>
    <message>
        <source>Timer %1</source>
        <translation>Chrono %1</translation>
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
        <translation>Retour à la fenêtre principale ; le chronomètre en marche continue de tourner</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>En marche</translation>
    </message>
    <message>
        <source>%1, stopped</source>
        <extracomment>What a screen reader says for the caption strip while the clock is stopped: the caption, &quot;, stopped&quot;.</extracomment>
        <translation>%1, arrêté</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
</context>
<context>
    <name>TTrayIcon</name>
    <message>
        <source>&amp;Show Tickwell</source>
        <translation>&amp;Afficher Tickwell</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>A&amp;rrêter</translation>
    </message>
    <message>
        <source>&amp;Update Log</source>
        <translation>&amp;Mettre à jour le journal</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
</context>
<context>
    <name>TimerBar</name>
    <message>
        <source>Timer %1</source>
        <translation>Chronomètre %1</translation>
    </message>
    <message>
        <source>Timer %1: %2</source>
        <translation>Chronomètre %1 : %2</translation>
    </message>
    <message>
        <source>%1, running</source>
        <translation>%1, en marche</translation>
    </message>
    <message>
        <source>Asleep: %1</source>
        <extracomment>The bar&apos;s caption while the computer sleeps; %1 is the connection&apos;s name.</extracomment>
        <translation>En veille : %1</translation>
    </message>
    <message>
        <source>Off line: %1</source>
        <translation>Hors ligne : %1</translation>
    </message>
    <message>
        <source>On line: %1</source>
        <translation>En ligne : %1</translation>
    </message>
    <message>
        <source>Pending: %1</source>
        <translation>En attente : %1</translation>
    </message>
    <message>
        <source>Logged: %1</source>
        <translation>Enregistrée : %1</translation>
    </message>
</context>
<context>
    <name>WindowDates</name>
    <message>
        <source>%1 to %2</source>
        <extracomment>A span of days, both counted, in the user&apos;s short date format: &quot;01.01.27 to 31.01.27&quot;</extracomment>
        <translation>du %1 au %2</translation>
    </message>
</context>
</TS>
