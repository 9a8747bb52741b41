<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AutoRun</name>
    <message>
        <source>The Command Line file name or path is not correct. Please check this information.</source>
        <translation>Le nom de fichier ou le chemin de la ligne de commande est incorrect. Veuillez vérifier cette information.</translation>
    </message>
    <message>
        <source>The Command Line file name is not an executable file. Please check this information.</source>
        <translation>Le fichier de la ligne de commande n’est pas un fichier exécutable. Veuillez vérifier cette information.</translation>
    </message>
    <message>
        <source>Is it OK to leave the Working Directory blank?</source>
        <translation>Voulez-vous vraiment laisser le répertoire de travail vide&#xa0;?</translation>
    </message>
    <message>
        <source>The Working Directory is incomplete. Please check this information.</source>
        <translation>Le répertoire de travail est incomplet. Veuillez vérifier cette information.</translation>
    </message>
    <message>
        <source>The Working Directory is not valid. Please check this information.</source>
        <translation>Le répertoire de travail n’est pas valide. Veuillez vérifier cette information.</translation>
    </message>
</context>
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
        <translation>NetworkManager ne connaît pas cette connexion choisie pour le moment (%1)&#xa0;; elle reste choisie jusqu’à ce que vous la décochiez.</translation>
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
        <translation>Coût jusqu’ici&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1: no free hours</source>
        <extracomment>The timer bar&apos;s tooltip: %1 is the running timer&apos;s label, %2 the free time left (0:10:00)</extracomment>
        <translation>%1&#xa0;: pas d’heures incluses</translation>
    </message>
    <message>
        <source>%1: %2 free left</source>
        <translation>%1&#xa0;: %2 de temps inclus restant</translation>
    </message>
    <message>
        <source>%1: %2 free left of all timers</source>
        <translation>%1&#xa0;: %2 de temps inclus commun restant</translation>
    </message>
</context>
<context>
    <name>CostWarnings</name>
    <message>
        <source>%1: free time used up</source>
        <extracomment>A notification&apos;s summary; %1 is a timer&apos;s label or &quot;All timers&quot;</extracomment>
        <translation>%1&#xa0;: temps inclus épuisé</translation>
    </message>
    <message>
        <source>%1 - no free time</source>
        <extracomment>The timer bar&apos;s short caption strip: keep &quot; - &quot; after the label, which is cut there when the strip is too narrow; keep it short</extracomment>
        <translation>%1 - épuisé</translation>
    </message>
    <message>
        <source>%1: %2 free time left</source>
        <extracomment>A notification&apos;s summary; %1 is a timer&apos;s label or &quot;All timers&quot;, %2 the time left as 0:10:00</extracomment>
        <translation>%1&#xa0;: %2 de temps inclus restant</translation>
    </message>
    <message>
        <source>%1 - %2 free</source>
        <extracomment>The timer bar&apos;s short caption strip: keep &quot; - &quot; after the label, which is cut there when the strip is too narrow; keep it short</extracomment>
        <translation>%1 - %2 restant</translation>
    </message>
    <message>
        <source>Cost so far %1 in the billing cycle %2 to %3.</source>
        <extracomment>A notification&apos;s text: %1 is money as the report writes it ($9.95), %2 and %3 the cycle&apos;s first and last day</extracomment>
        <translation>Coût jusqu’ici&#xa0;: %1 pour la période de facturation du %2 au %3.</translation>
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
        <translation>Ce bureau Wayland ne permet pas à Tickwell de placer ses fenêtres&#xa0;: la barre des chronomètres ne revient pas à l’endroit où elle était, elle ne peut pas être déplacée, et «&#xa0;Toujours au premier plan&#xa0;» ne la garde pas au-dessus des autres fenêtres.</translation>
    </message>
</context>
<context>
    <name>FileResult</name>
    <message>
        <source>read %1: %2</source>
        <translation>lecture de %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>write %1: %2</source>
        <translation>écriture de %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>rename %1: %2</source>
        <translation>renommage de %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>remove %1: %2</source>
        <translation>suppression de %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>open %1: %2</source>
        <translation>ouverture de %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>change to %1: %2</source>
        <translation>passage à %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>lock %1: %2</source>
        <translation>verrouillage de %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>damaged session line</source>
        <translation>ligne de session endommagée</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossible d’écrire dans %1</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>%1 is missing</source>
        <translation>%1 manque</translation>
    </message>
    <message>
        <source>%1 reads %2, which is not a date</source>
        <translation>%1 vaut %2, ce qui n’est pas une date</translation>
    </message>
    <message>
        <source>%1 reads %2, which is not a whole number</source>
        <translation>%1 vaut %2, ce qui n’est pas un nombre entier</translation>
    </message>
    <message>
        <source>%1 reads %2, which is not between %3 and %4</source>
        <translation>%1 vaut %2, ce qui n’est pas compris entre %3 et %4</translation>
    </message>
    <message>
        <source>the file holds no session</source>
        <translation>le fichier ne contient aucune session</translation>
    </message>
    <message>
        <source>the session&apos;s start</source>
        <extracomment>A part of the saved session, put in as %1 of the texts that say what is wrong with it (&quot;%1 is missing&quot;).</extracomment>
        <translation>le début de la session</translation>
    </message>
    <message>
        <source>the session&apos;s start lies before the calendar&apos;s first day</source>
        <translation>le début de la session précède le premier jour du calendrier</translation>
    </message>
    <message>
        <source>the session&apos;s start lies in the future</source>
        <translation>le début de la session est dans le futur</translation>
    </message>
    <message>
        <source>the time of timer %1</source>
        <translation>le temps du chronomètre %1</translation>
    </message>
    <message>
        <source>the running timer</source>
        <translation>le chronomètre en marche</translation>
    </message>
    <message>
        <source>the user name</source>
        <translation>le nom d’utilisateur</translation>
    </message>
    <message>
        <source>the log file</source>
        <translation>le fichier journal</translation>
    </message>
    <message>
        <source>the time it was saved</source>
        <translation>l’heure de l’enregistrement</translation>
    </message>
    <message>
        <source>it was saved before the session began</source>
        <translation>elle a été enregistrée avant le début de la session</translation>
    </message>
    <message>
        <source>the time it was saved lies in the future</source>
        <translation>l’heure de l’enregistrement est dans le futur</translation>
    </message>
    <message>
        <source>it names no log file</source>
        <translation>elle n’indique aucun fichier journal</translation>
    </message>
    <message>
        <source>the commit mark</source>
        <translation>la marque d’inscription</translation>
    </message>
    <message>
        <source>Unable to remove %1</source>
        <translation>Impossible de supprimer %1</translation>
    </message>
    <message>
        <source>A session saved by an earlier run could not be read: %1. Tickwell goes on without it.</source>
        <translation>Une session enregistrée lors d’une exécution précédente n’a pas pu être lue&#xa0;: %1. Tickwell continue sans elle.</translation>
    </message>
    <message>
        <source>Tickwell was not closed normally. The session that began on %1 at %2 has come back with %3 timed, but its log %4 cannot be found. The session is kept in %5 until it is logged or cleared: Update Log adds it to the current log %6; Clear drops it.</source>
        <translation>Tickwell n’a pas été fermé normalement. La session commencée le %1 à %2 est revenue avec %3 de temps chronométré, mais son journal %4 est introuvable. La session est conservée dans %5 jusqu’à ce qu’elle soit enregistrée ou effacée&#xa0;: «&#xa0;Mettre à jour le journal&#xa0;» l’ajoute au journal courant %6&#xa0;; «&#xa0;Effacer&#xa0;» l’abandonne.</translation>
    </message>
    <message>
        <source>Tickwell was not closed normally. The session that began on %1 at %2 has come back with %3 timed. Update Log adds it to the log; Clear drops it.</source>
        <translation>Tickwell n’a pas été fermé normalement. La session commencée le %1 à %2 est revenue avec %3 de temps chronométré. «&#xa0;Mettre à jour le journal&#xa0;» l’ajoute au journal&#xa0;; «&#xa0;Effacer&#xa0;» l’abandonne.</translation>
    </message>
    <message>
        <source>The session could not be saved against a crash (%1). The timers go on counting.</source>
        <translation>La session n’a pas pu être sauvegardée en prévision d’un plantage (%1). Les chronomètres continuent de compter.</translation>
    </message>
    <message>
        <source>The saved session could not be removed (%1). Delete the file before the next start, or the session will be offered again.</source>
        <translation>La session sauvegardée n’a pas pu être supprimée (%1). Supprimez le fichier avant le prochain démarrage, sinon la session sera proposée à nouveau.</translation>
    </message>
</context>
<context>
    <name>LogCycle</name>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1 ne peut pas être lu</translation>
    </message>
    <message>
        <source>An error occurred writing %1</source>
        <translation>Une erreur s’est produite lors de l’écriture de %1</translation>
    </message>
    <message>
        <source>%1 does not look like a Tickwell log. Replace it with a new log?</source>
        <translation>%1 ne ressemble pas à un journal Tickwell. Le remplacer par un nouveau journal&#xa0;?</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to overwrite it?</source>
        <translation>%1 existe déjà. Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>%1 is in use by another program. Nothing was written; try again in a moment.</source>
        <translation>%1 est utilisé par un autre programme. Rien n’a été écrit&#xa0;; réessayez dans un instant.</translation>
    </message>
    <message>
        <source>%1. The session is in the log already; the log&apos;s parameters were not saved.</source>
        <translation>%1. La session est déjà dans le journal&#xa0;; les paramètres du journal n’ont pas été enregistrés.</translation>
    </message>
    <message>
        <source>%1 cannot be locked against other programs (%2). Nothing was written.</source>
        <translation>%1 ne peut pas être verrouillé contre les autres programmes (%2). Rien n’a été écrit.</translation>
    </message>
    <message>
        <source>Too many Log File entries. Nothing was written; please open a new Log File. %1 holds %2 sessions and this one; a Log File takes %3.</source>
        <translation>Trop d’entrées dans le fichier journal. Rien n’a été écrit&#xa0;; veuillez ouvrir un nouveau fichier journal. %1 contient %2 sessions plus celle-ci&#xa0;; un fichier journal en contient au plus %3.</translation>
    </message>
    <message>
        <source>Too many Log File entries. Nothing was written; please open a new Log File. %1 holds %2 sessions; a Log File takes %3.</source>
        <translation>Trop d’entrées dans le fichier journal. Rien n’a été écrit&#xa0;; veuillez ouvrir un nouveau fichier journal. %1 contient %2 sessions&#xa0;; un fichier journal en contient au plus %3.</translation>
    </message>
</context>
<context>
    <name>LogEdit</name>
    <message>
        <source>%1 does not look like a Tickwell log</source>
        <translation>%1 ne ressemble pas à un journal Tickwell</translation>
    </message>
    <message>
        <source>%1&apos;s session of %2</source>
        <extracomment>%1: the user&apos;s name in quotes; %2: the start, as 1996-03-02 21:05. Put in as %1 of the refusals below.</extracomment>
        <translation>la session de %1 du %2</translation>
    </message>
    <message>
        <source>the timers add up to more time than a session can hold</source>
        <translation>les chronomètres totalisent plus de temps qu’une session ne peut en contenir</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 n’existe pas</translation>
    </message>
    <message>
        <source>%1 is not the only one of its user at its start</source>
        <translation>%1 n’est pas la seule session de cet utilisateur à cette heure de début</translation>
    </message>
    <message>
        <source>the log holds no %1</source>
        <translation>le journal ne contient pas %1</translation>
    </message>
    <message>
        <source>%1 has changed in the log since it was read</source>
        <translation>%1 a changé dans le journal depuis sa lecture</translation>
    </message>
    <message>
        <source>the log already holds %1</source>
        <translation>le journal contient déjà %1</translation>
    </message>
    <message>
        <source>%1 would not read back from the report as it is</source>
        <translation>%1 ne se relirait pas telle quelle depuis le rapport</translation>
    </message>
    <message>
        <source>%1 is full: no session can be added</source>
        <translation>%1 est plein&#xa0;: aucune session ne peut être ajoutée</translation>
    </message>
    <message>
        <source>An error occurred writing %1</source>
        <translation>Une erreur s’est produite lors de l’écriture de %1</translation>
    </message>
    <message>
        <source>the user name holds a control character</source>
        <translation>le nom d’utilisateur contient un caractère de contrôle</translation>
    </message>
    <message>
        <source>a time is h:mm:ss, such as 1:05:00, not %1</source>
        <translation>une durée s’écrit h:mm:ss, par exemple 1:05:00, et non %1</translation>
    </message>
    <message>
        <source>%1 is longer than a session can be</source>
        <translation>%1 dépasse la durée qu’une session peut avoir</translation>
    </message>
    <message>
        <source>the start is no date of the calendar</source>
        <translation>le début n’est pas une date du calendrier</translation>
    </message>
    <message>
        <source>the local clock skips the start %1 (a change of the time)</source>
        <translation>l’heure locale saute le début %1 (un changement d’heure)</translation>
    </message>
    <message>
        <source>the log keeps two-digit years, so a session must start between %1 and %2</source>
        <translation>le journal note les années sur deux chiffres, une session doit donc commencer entre %1 et %2</translation>
    </message>
    <message>
        <source>a session has timers 1 to 4</source>
        <translation>une session a les chronomètres 1 à 4</translation>
    </message>
    <message>
        <source>a timer&apos;s time is not below 0:00:00</source>
        <translation>le temps d’un chronomètre n’est pas inférieur à 0:00:00</translation>
    </message>
    <message>
        <source>the correction names no session</source>
        <translation>la correction ne désigne aucune session</translation>
    </message>
</context>
<context>
    <name>LogFiles</name>
    <message>
        <source>Log files (*.LOG)|*.LOG|All files (*.*)|*.*</source>
        <extracomment>The file dialog&apos;s filters: a description, &quot;|&quot;, its patterns, &quot;|&quot;, and so on; only the descriptions are translated.</extracomment>
        <translation>Fichiers journaux (*.LOG)|*.LOG|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>Tickwell - New Log File</source>
        <translation>Tickwell – Nouveau fichier journal</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>The file dialog&apos;s button that makes the new log.</extracomment>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Tickwell - Open Log File</source>
        <translation>Tickwell – Ouvrir un fichier journal</translation>
    </message>
    <message>
        <source>Tickwell - Remove Log File</source>
        <translation>Tickwell – Supprimer un fichier journal</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>The file dialog&apos;s button that removes the chosen log.</extracomment>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>A timer session has not been saved. Would you like to Update the current log file?</source>
        <translation>Une session chronométrée n’a pas été enregistrée. Voulez-vous mettre à jour le fichier journal courant&#xa0;?</translation>
    </message>
    <message>
        <source>An error occurred creating %1</source>
        <translation>Une erreur s’est produite lors de la création de %1</translation>
    </message>
    <message>
        <source>An error occurred opening %1</source>
        <translation>Une erreur s’est produite lors de l’ouverture de %1</translation>
    </message>
    <message>
        <source>Can not remove the active Log File.</source>
        <translation>Impossible de supprimer le fichier journal actif.</translation>
    </message>
</context>
<context>
    <name>LogLock</name>
    <message>
        <source>cannot open %1: %2</source>
        <translation>impossible d’ouvrir %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is a link; a lock file is never followed</source>
        <translation>%1 est un lien&#xa0;; un fichier de verrou n’est jamais suivi</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>cannot make %1 in %2: %3</source>
        <translation>impossible de créer %1 dans %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1 is held by a program that has not yet written its name</source>
        <translation>%1 est détenu par un programme qui n’a pas encore écrit son nom</translation>
    </message>
    <message>
        <source>%1 is held by process %2 on host %3; if that program is no longer running, remove %4</source>
        <translation>%1 est détenu par le processus %2 sur l’hôte %3&#xa0;; si ce programme ne tourne plus, supprimez %4</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d’écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot lock %1: %2</source>
        <translation>impossible de verrouiller %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is held by another program</source>
        <translation>%1 est détenu par un autre programme</translation>
    </message>
</context>
<context>
    <name>LogReader</name>
    <message>
        <source>%1, line %2: damaged session line</source>
        <translation>%1, ligne %2&#xa0;: ligne de session endommagée</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The Log File is almost full. Please open a new Log File.</source>
        <translation>Le fichier journal est presque plein. Veuillez ouvrir un nouveau fichier journal.</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 is a link that another user made in a shared folder; it is not followed</source>
        <translation>%1 est un lien qu’un autre utilisateur a créé dans un dossier partagé&#xa0;; il n’est pas suivi</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 est en lecture seule</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>%1. The settings are neither read from it nor saved into it.</source>
        <translation>%1. Les réglages n’y sont ni lus ni enregistrés.</translation>
    </message>
    <message>
        <source>The working directory %1 could not be made current: %2</source>
        <translation>Le répertoire de travail %1 n’a pas pu devenir le répertoire courant&#xa0;: %2</translation>
    </message>
    <message>
        <source>The program %1 could not be started: %2

It is the log&apos;s Auto Run command line.</source>
        <translation>Le programme %1 n’a pas pu être lancé&#xa0;: %2

C’est la ligne de commande du lancement automatique du journal.</translation>
    </message>
    <message>
        <source>No program to show the log file was found:
%1
%2

Name a text viewer as Viewer in the [Tickwell] section of
%3</source>
        <translation>Aucun programme pour afficher le fichier journal n’a été trouvé&#xa0;:
%1
%2

Indiquez une visionneuse de texte comme Viewer dans la section [Tickwell] de
%3</translation>
    </message>
    <message>
        <source>The viewer %1 could not be started: %2

It is named as Viewer in
%3</source>
        <translation>La visionneuse %1 n’a pas pu être lancée&#xa0;: %2

Elle est indiquée comme Viewer dans
%3</translation>
    </message>
    <message>
        <source>Some changes have not been saved. Would you like to Update the Log file?</source>
        <translation>Certaines modifications n’ont pas été enregistrées. Voulez-vous mettre à jour le fichier journal&#xa0;?</translation>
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
        <translation>Tickwell&#xa0;: un cadran d’horloge</translation>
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
        <translation>&amp;Ligne de commande&#xa0;:</translation>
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
        <translation>Chronométrer les &amp;sessions sur ces connexions&#xa0;:</translation>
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
        <translation>Pour le fichier journal&#xa0;: </translation>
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
    <message>
        <source>The help pages cannot be read from %1.</source>
        <translation>Les pages d’aide ne peuvent pas être lues depuis %1.</translation>
    </message>
</context>
<context>
    <name>THistoryDlg</name>
    <message>
        <source>Billing &amp;cycles, newest first:</source>
        <translation>&amp;Périodes de facturation, la plus récente d’abord&#xa0;:</translation>
    </message>
    <message>
        <source>Billing cycles</source>
        <translation>Périodes de facturation</translation>
    </message>
    <message>
        <source>&amp;Stack by:</source>
        <translation>&amp;Empiler par&#xa0;:</translation>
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
        <translation>&amp;Nom d’utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>Set Timer</source>
        <translation>Régler le chronomètre</translation>
    </message>
    <message>
        <source>T&amp;imer:</source>
        <translation>&amp;Chronomètre&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Time (h:mm:ss):</source>
        <translation>&amp;Temps (h:mm:ss)&#xa0;:</translation>
    </message>
    <message>
        <source>Delete the session of %1 that started %2?</source>
        <translation>Supprimer la session de %1 commencée le %2&#xa0;?</translation>
    </message>
    <message>
        <source>Add Session</source>
        <translation>Ajouter une session</translation>
    </message>
    <message>
        <source>&amp;Start:</source>
        <translation>&amp;Début&#xa0;:</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>A field&apos;s label: the timer&apos;s label as the user typed it.</extracomment>
        <translation>%1&#xa0;:</translation>
    </message>
    <message>
        <source>The current log is %1 now; nothing was changed in the log shown before.</source>
        <translation>Le journal courant est maintenant %1&#xa0;; rien n’a été modifié dans le journal affiché auparavant.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date and time</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une date et une heure valides</translation>
    </message>
</context>
<context>
    <name>TMainDlg</name>
    <message>
        <source>Tickwell &amp;Log File:</source>
        <translation>Fichier &amp;journal&#xa0;:</translation>
    </message>
    <message>
        <source>Tickwell Log File</source>
        <translation>Fichier journal Tickwell</translation>
    </message>
    <message>
        <source>User &amp;Name:</source>
        <translation>&amp;Utilisateur&#xa0;:</translation>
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
        <translation>Le journal n’a pas pu être lu&#xa0;: les chiffres ne comprennent que la session en cours de chronométrage.</translation>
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
        <translation>Retour à la fenêtre principale&#xa0;; le chronomètre en marche continue de tourner</translation>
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
        <translation>Chronomètre %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1, running</source>
        <translation>%1, en marche</translation>
    </message>
    <message>
        <source>Asleep: %1</source>
        <extracomment>The bar&apos;s caption while the computer sleeps; %1 is the connection&apos;s name.</extracomment>
        <translation>En veille&#xa0;: %1</translation>
    </message>
    <message>
        <source>Off line: %1</source>
        <translation>Hors ligne&#xa0;: %1</translation>
    </message>
    <message>
        <source>On line: %1</source>
        <translation>En ligne&#xa0;: %1</translation>
    </message>
    <message>
        <source>Pending: %1</source>
        <translation>En attente&#xa0;: %1</translation>
    </message>
    <message>
        <source>Logged: %1</source>
        <translation>Enregistrée&#xa0;: %1</translation>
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
