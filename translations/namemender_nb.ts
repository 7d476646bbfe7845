<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb">
<context>
    <name></name>
    <message id="App.kMenuFile">
        <source>&amp;File</source>
        <translation>&amp;Fil</translation>
    </message>
    <message id="App.kMenuFileOpenFolder">
        <source>&amp;Open Folder...</source>
        <translation>&amp;Åpne mappe...</translation>
    </message>
    <message id="App.kMenuFileClose">
        <source>&amp;Close</source>
        <translation>&amp;Lukk</translation>
    </message>
    <message id="App.kMenuFileQuit">
        <source>&amp;Quit</source>
        <translation>&amp;Avslutt</translation>
    </message>
    <message id="App.kMenuFileQuitShortcut">
        <source>Cmd+Q</source>
        <translation>Cmd+Q</translation>
    </message>
    <message id="App.kMenuEdit">
        <source>&amp;Edit</source>
        <translation>&amp;Rediger</translation>
    </message>
    <message id="App.kMenuEditUndo">
        <source>&amp;Undo</source>
        <translation>&amp;Angre</translation>
    </message>
    <message id="App.kMenuEditCut">
        <source>Cu&amp;t</source>
        <translation>Klipp &amp;ut</translation>
    </message>
    <message id="App.kMenuEditCopy">
        <source>&amp;Copy</source>
        <translation>&amp;Kopier</translation>
    </message>
    <message id="App.kMenuEditPaste">
        <source>&amp;Paste</source>
        <translation>&amp;Lim inn</translation>
    </message>
    <message id="App.kMenuEditClear">
        <source>&amp;Delete</source>
        <translation>&amp;Slett</translation>
    </message>
    <message id="App.kMenuEditSelectAll">
        <source>Select &amp;All</source>
        <translation>&amp;Merk alt</translation>
    </message>
    <message id="App.kDialogTitle">
        <source>Select Folder</source>
        <translation>Velg mappe</translation>
    </message>
    <message id="App.kDialogPromptText">
        <source>Select folder with files exported from Lessonbay.</source>
        <translation>Velg en mappe med filer eksportert fra Lessonbay.</translation>
    </message>
    <message id="App.kDialogSelectButtonCaption">
        <source>Select</source>
        <translation>Velg</translation>
    </message>
    <message id="App.kWindowTitle">
        <source>Folder</source>
        <translation>Mappe</translation>
    </message>
    <message id="App.kWindowRenameFilesHeading">
        <source>Rename Files</source>
        <translation>Endre navn på filer</translation>
    </message>
    <message id="App.kWindowRenameFilesListHeading">
        <source>Original	New Name</source>
        <translation>Original	Nytt navn</translation>
    </message>
    <message id="App.kWindowRenameCaption">
        <source>Rename</source>
        <translation>Endre navn</translation>
    </message>
    <message id="App.kWindowDeleteEmptyImagesFoldersHeading">
        <source>Delete Empty “images” Folders</source>
        <translation>Slett tomme «images»-mapper</translation>
    </message>
    <message id="App.kWindowDeleteCaption">
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
    <message id="App.kWindowEmptyImagesFolders">
        <source>0 empty “images“ folders</source>
        <translation>0 tomme «images»-mapper</translation>
    </message>
    <message id="App.kWindowEmptyImagesFolders0">
        <source>No empty “images“ folders</source>
        <translation>Ingen tomme «images»-mapper</translation>
    </message>
    <message id="App.kWindowEmptyImagesFolders1">
        <source>1 empty “images“ folder</source>
        <translation>1 tom «images»-mappe</translation>
    </message>
    <message id="App.kWindowRenameWarningHeading">
        <source>Rename?</source>
        <translation>Endre navn?</translation>
    </message>
    <message id="App.kWindowRenameWarningExplanation">
        <source>It looks as if the file names are already corrected. If you rename again, the name might be wrong. Check the file list to make sure, you want to rename.</source>
        <translation>Det ser ut som om filnavnene allerede er rettet. Hvis du endrer navn igjen, kan navnene bli feil. Sjekk fillisten for å være sikker på at du vil endre navn.</translation>
    </message>
    <message id="App.kWindowRenameWarningCancelButtonCaption">
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message id="App.kWindowRenameWarningRenameButtonCaption">
        <source>Rename</source>
        <translation>Endre navn</translation>
    </message>
    <message id="App.kCharactersTypicallyNeedingConversion">
        <source>æøåäöéßÆØÅÄÖÉ</source>
        <translation>æøåäöéßÆØÅÄÖÉ</translation>
    </message>
    <message id="NameMender.kScanProgress">
        <source>Scanning “%1”…
%2 items scanned</source>
        <translation>Går gjennom «%1» …
%2 elementer gjennomgått</translation>
    </message>
    <message id="NameMender.kErrorHeading">
        <source>Something went wrong.</source>
        <translation>Noe gikk galt.</translation>
    </message>
    <message id="NameMender.kErrorFolderNotOpened">
        <source>The folder “%1” could not be opened.</source>
        <translation>Mappen «%1» kunne ikke åpnes.</translation>
    </message>
    <message id="NameMender.kMessageOkCaption">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="Engine.kRefusedNameTaken">
        <source>Another item in its folder already has the new name.</source>
        <translation>Et annet element i mappen har allerede det nye navnet.</translation>
    </message>
    <message id="Engine.kRefusedNoPermission">
        <source>You do not have permission to rename it.</source>
        <translation>Du har ikke tillatelse til å gi det nytt navn.</translation>
    </message>
    <message id="Engine.kRefusedNameTooLong">
        <source>The new name would be longer than the file system allows.</source>
        <translation>Det nye navnet ville bli lengre enn filsystemet tillater.</translation>
    </message>
    <message id="Engine.kRefusedNoLongerEmpty">
        <source>The folder is no longer empty.</source>
        <translation>Mappen er ikke lenger tom.</translation>
    </message>
    <message id="Engine.kRefusedNoPermissionToDelete">
        <source>You do not have permission to delete it.</source>
        <translation>Du har ikke tillatelse til å slette den.</translation>
    </message>
    <message id="Engine.kUndoRefusedGone">
        <source>It is no longer there.</source>
        <translation>Det finnes ikke lenger.</translation>
    </message>
    <message id="Engine.kUndoRefusedRenamedSince">
        <source>It has been renamed again since; that name is kept.</source>
        <translation>Det har fått nytt navn igjen siden; det navnet beholdes.</translation>
    </message>
    <message id="Engine.kUndoRefusedNameTaken">
        <source>Another item in its folder now has its previous name.</source>
        <translation>Et annet element i mappen har nå det tidligere navnet.</translation>
    </message>
    <message id="Engine.kUndoRefusedChangedSince">
        <source>It changed since the run, so it may be another item; its name is kept.</source>
        <translation>Det er endret siden kjøringen og kan være et annet element; navnet beholdes.</translation>
    </message>
    <message id="NameMender.kRenameProgress">
        <source>Renaming the items in “%1”…
%2 of %3 done</source>
        <translation>Gir elementene i «%1» nye navn …
%2 av %3 ferdige</translation>
    </message>
    <message id="NameMender.kDeletionProgress">
        <source>Deleting the empty “images” folders in “%1”…
%2 of %3 done</source>
        <translation>Sletter de tomme «images»-mappene i «%1» …
%2 av %3 ferdige</translation>
    </message>
    <message id="NameMender.kUndoProgress">
        <source>Taking back the renaming in “%1”…
%2 of %3 done</source>
        <translation>Angrer omdøpingen i «%1» …
%2 av %3 ferdige</translation>
    </message>
    <message id="NameMender.kProgressCancelCaption">
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message id="NameMender.kRenameRefusedHeading">
        <source>Not every item could be renamed.</source>
        <translation>Ikke alle elementer kunne få nytt navn.</translation>
    </message>
    <message id="NameMender.kDeletionRefusedHeading">
        <source>Not every empty “images” folder could be deleted.</source>
        <translation>Ikke alle tomme «images»-mapper kunne slettes.</translation>
    </message>
    <message id="NameMender.kUndoRefusedHeading">
        <source>Not every item could get its previous name back.</source>
        <translation>Ikke alle elementer kunne få tilbake det tidligere navnet.</translation>
    </message>
    <message id="NameMender.kMoreItems">
        <source>…and %1 more, %2 in all.</source>
        <translation>… og %1 til, %2 i alt.</translation>
    </message>
    <message id="NameMender.kErrorDeletionFailed">
        <source>The empty “images” folders could not all be deleted.</source>
        <translation>Ikke alle de tomme «images»-mappene kunne slettes.</translation>
    </message>
    <message id="NameMender.kMenuFileSaveUndoReport">
        <source>Save &amp;Undo Report…</source>
        <translation>Lagre &amp;angrerapport…</translation>
    </message>
    <message id="NameMender.kSaveUndoReportTitle">
        <source>Save Undo Report</source>
        <translation>Lagre angrerapport</translation>
    </message>
    <message id="NameMender.kSaveUndoReportFilter">
        <source>Undo reports (*.json)</source>
        <translation>Angrerapporter (*.json)</translation>
    </message>
    <message id="NameMender.kSaveUndoReportFailed">
        <source>The undo report could not be saved.</source>
        <translation>Angrerapporten kunne ikke lagres.</translation>
    </message>
    <message id="NameMender.kMenuFileUndoFromReport">
        <source>Undo From &amp;Report…</source>
        <translation>Angre fra &amp;rapport…</translation>
    </message>
    <message id="NameMender.kUndoFromReportTitle">
        <source>Undo From Report</source>
        <translation>Angre fra rapport</translation>
    </message>
    <message id="NameMender.kUndoReportUnreadable">
        <source>The undo report could not be read.</source>
        <translation>Angrerapporten kunne ikke leses.</translation>
    </message>
    <message id="NameMender.kMenuEditUndoRename">
        <source>&amp;Undo Rename</source>
        <translation>&amp;Angre omdøping</translation>
    </message>
    <message id="NameMender.kRowLooksCorrectAlready">
        <source>This name looks correct already. Renaming it would garble it.</source>
        <translation>Dette navnet ser allerede riktig ut. Et nytt navn ville forvrenge det.</translation>
    </message>
    <message id="Engine.kJudgementPartlyRepaired">
        <source>Partly repaired: %1 is right already, while %2 still needs repair. Renaming would garble the part that is right.</source>
        <translation>Delvis rettet: %1 er allerede riktig, mens %2 fortsatt må rettes. Å gi nytt navn ville ødelegge den delen som er riktig.</translation>
    </message>
    <message id="Engine.kJudgementSymbolForLetter">
        <source>%1 stands where a letter belongs in the new name</source>
        <translation>%1 står der det hører hjemme en bokstav i det nye navnet</translation>
    </message>
    <message id="Engine.kJudgementCaseBreak">
        <source>%1 breaks the letter case of its word in the new name</source>
        <translation>%1 bryter store og små bokstaver i ordet sitt i det nye navnet</translation>
    </message>
    <message id="Engine.kJudgementOutsideExport">
        <source>This name holds %1, which the export cannot have garbled.</source>
        <translation>Navnet inneholder %1, som eksporten ikke kan ha forvrengt.</translation>
    </message>
    <message id="Engine.kJudgementFits">
        <source>%1 fits here; %2 does not.</source>
        <translation>%1 passer her; det gjør ikke %2.</translation>
    </message>
    <message id="Engine.kJudgementUncertain">
        <source>NameMender cannot tell whether this name is garbled.</source>
        <translation>NameMender kan ikke avgjøre om dette navnet er forvrengt.</translation>
    </message>
    <message id="Engine.kJudgementRawBytes">
        <source>Read as Windows-1252, this name's bytes give %1 where it does not belong: the new name would be no better.</source>
        <translation>Lest som Windows-1252 gir navnets byte %1 der det ikke hører hjemme: det nye navnet ville ikke vært bedre.</translation>
    </message>
    <message id="NameMender.kErrorNotAFolder">
        <source>“%1” is not a folder.</source>
        <translation>«%1» er ikke en mappe.</translation>
    </message>
    <message id="NameMender.kErrorNoFolderAt">
        <source>There is no folder at “%1”.</source>
        <translation>Det finnes ingen mappe ved «%1».</translation>
    </message>
    <message id="NameMender.kErrorPrivacyAdvice">
        <source>If the folder is in Documents, Downloads or Desktop, or on a removable volume, allow NameMender to reach it in System Settings &gt; Privacy &amp; Security &gt; Files and Folders, then open the folder again.</source>
        <translation>Hvis mappen ligger i Dokumenter, Nedlastinger eller Skrivebord eller på et flyttbart medium, gir du NameMender tilgang til den i Systeminnstillinger &gt; Personvern og sikkerhet &gt; Filer og mapper og åpner deretter mappen på nytt.</translation>
    </message>
    <message id="NameMender.kRowPartlyRepaired">
        <source>Part of this name looks repaired already. Renaming it would garble that part.</source>
        <translation>En del av dette navnet ser allerede rettet ut. Får det nytt navn, blir den delen forvansket.</translation>
    </message>
    <message id="NameMender.kRowUncertain">
        <source>This name may be right already. Look at it before you tick it.</source>
        <translation>Dette navnet kan allerede være riktig. Se på det før du krysser det av.</translation>
    </message>
    <message id="NameMender.kRowNameTaken">
        <source>Another item in this folder is already called “%1”. Rename or remove one of them, then scan again.</source>
        <translation>Et annet element i denne mappen heter allerede «%1». Gi et av dem nytt navn eller fjern det, og søk så på nytt.</translation>
    </message>
    <message id="NameMender.kRowTicked">
        <source>Ticked: Rename gives it the new name.</source>
        <translation>Avkrysset: Endre navn gir det det nye navnet.</translation>
    </message>
    <message id="NameMender.kRowNotTicked">
        <source>Not ticked: Rename leaves it as it is.</source>
        <translation>Ikke avkrysset: Endre navn lar det være som det er.</translation>
    </message>
    <message id="NameMender.kStatusRenamed0">
        <source>Nothing was renamed.</source>
        <translation>Ingenting fikk nytt navn.</translation>
    </message>
    <message id="NameMender.kStatusRenamed1">
        <source>1 item renamed. %1 takes it back.</source>
        <translation>1 element fikk nytt navn. %1 angrer det.</translation>
    </message>
    <message id="NameMender.kStatusRenamed">
        <source>%1 items renamed. %2 takes it back.</source>
        <translation>%1 elementer fikk nytt navn. %2 angrer det.</translation>
    </message>
    <message id="NameMender.kStatusDeleted0">
        <source>No folder was deleted.</source>
        <translation>Ingen mappe ble slettet.</translation>
    </message>
    <message id="NameMender.kStatusDeleted1">
        <source>1 empty “images” folder deleted.</source>
        <translation>1 tom «images»-mappe slettet.</translation>
    </message>
    <message id="NameMender.kStatusDeleted">
        <source>%1 empty “images” folders deleted.</source>
        <translation>%1 tomme «images»-mapper slettet.</translation>
    </message>
    <message id="NameMender.kStatusUndone0">
        <source>No item got its previous name back.</source>
        <translation>Ingen elementer fikk tilbake det tidligere navnet.</translation>
    </message>
    <message id="NameMender.kStatusUndone1">
        <source>1 item has its previous name back.</source>
        <translation>1 element har fått tilbake det tidligere navnet.</translation>
    </message>
    <message id="NameMender.kStatusUndone">
        <source>%1 items have their previous names back.</source>
        <translation>%1 elementer har fått tilbake de tidligere navnene.</translation>
    </message>
    <message id="NameMender.kStatusUndoLasts">
        <source>Undo lasts while this window is open; %1 keeps it.</source>
        <translation>Angre gjelder mens vinduet er åpent; %1 tar vare på det.</translation>
    </message>
    <message id="NameMender.kStatusStopped">
        <source>Stopped after %1 of %2 items.</source>
        <translation>Stoppet etter %1 av %2 elementer.</translation>
    </message>
    <message id="NameMender.kStatusNotEntered1">
        <source>1 item was not looked into.</source>
        <translation>1 element ble ikke gjennomgått.</translation>
    </message>
    <message id="NameMender.kStatusNotEntered">
        <source>%1 items were not looked into.</source>
        <translation>%1 elementer ble ikke gjennomgått.</translation>
    </message>
    <message id="NameMender.kStatusNotEnteredListHeading">
        <source>Not looked into:</source>
        <translation>Ikke gjennomgått:</translation>
    </message>
    <message id="NameMender.kListFolderHeading">
        <source>Folder</source>
        <translation>Mappe</translation>
    </message>
    <message id="NameMender.kShowLooksRight1">
        <source>Show 1 name that looks right already</source>
        <translation>Vis 1 navn som allerede ser riktig ut</translation>
    </message>
    <message id="NameMender.kShowLooksRight">
        <source>Show %1 names that look right already</source>
        <translation>Vis %1 navn som allerede ser riktige ut</translation>
    </message>
    <message id="NameMender.kFilterPlaceholder">
        <source>Filter names and folders</source>
        <translation>Filtrer navn og mapper</translation>
    </message>
    <message id="NameMender.kRenameCount0">
        <source>Nothing will be renamed.</source>
        <translation>Ingenting får nytt navn.</translation>
    </message>
    <message id="NameMender.kRenameCountOne">
        <source>1 item will be renamed.</source>
        <translation>1 element får nytt navn.</translation>
    </message>
    <message id="NameMender.kRenameCountAll">
        <source>%1 items will be renamed.</source>
        <translation>%1 elementer får nytt navn.</translation>
    </message>
    <message id="NameMender.kRenameCountAllButOne">
        <source>%1 of %2 items will be renamed; 1 is left as it is.</source>
        <translation>%1 av %2 elementer får nytt navn; 1 blir som det er.</translation>
    </message>
    <message id="NameMender.kRenameCount">
        <source>%1 of %2 items will be renamed; %3 are left as they are.</source>
        <translation>%1 av %2 elementer får nytt navn; %3 blir som de er.</translation>
    </message>
    <message id="NameMender.kListEmptyNothingToRepair">
        <source>Nothing in this folder needs repair.</source>
        <translation>Ingenting i denne mappen trenger retting.</translation>
    </message>
    <message id="NameMender.kListEmptyAllLookRight">
        <source>Every name in this folder looks right already.</source>
        <translation>Alle navnene i denne mappen ser allerede riktige ut.</translation>
    </message>
    <message id="NameMender.kListEmptyNoMatch">
        <source>No name, new name or folder holds “%1”.</source>
        <translation>Ingen navn, nye navn eller mapper inneholder «%1».</translation>
    </message>
    <message id="NameMender.kRenameWarningFlaggedNames">
        <source>These ticked names look correct already:</source>
        <translation>Disse avkryssede navnene ser allerede riktige ut:</translation>
    </message>
    <message id="NameMender.kRenameWarningFolderRepaired">
        <source>This folder looks repaired already; these ticked names may be right as they are:</source>
        <translation>Denne mappen ser allerede rettet ut; disse avkryssede navnene kan være riktige som de er:</translation>
    </message>
    <message id="NameMender.kRefusedGroup1">
        <source>1 item: %1</source>
        <translation>1 element: %1</translation>
    </message>
    <message id="NameMender.kRefusedGroup">
        <source>%1 items: %2</source>
        <translation>%1 elementer: %2</translation>
    </message>
    <message id="NameMender.kDeleteRemoves">
        <source>Delete removes these folders:</source>
        <translation>Slett fjerner disse mappene:</translation>
    </message>
    <message id="NameMender.kMenuHelp">
        <source>&amp;Help</source>
        <translation>&amp;Hjelp</translation>
    </message>
    <message id="NameMender.kMenuHelpAbout">
        <source>&amp;About NameMender</source>
        <translation>&amp;Om NameMender</translation>
    </message>
    <message id="NameMender.kAboutText">
        <source>Repairs the names of files and folders garbled when an export from Lessonbay was unpacked on a Mac.

Free software under the GNU General Public License, version 3 or later. It comes with no warranty.</source>
        <translation>Retter navn på filer og mapper som ble forvrengt da en eksport fra Lessonbay ble pakket ut på en Mac.

Fri programvare under GNU General Public License, versjon 3 eller senere. Det gis ingen garanti.</translation>
    </message>
    <message id="NameMender.kStatusLineName">
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message id="Engine.kRefusedRenamedSinceScan">
        <source>It was renamed since the list was made; the name it has now is kept.</source>
        <translation>Det har fått nytt navn siden listen ble laget; navnet det har nå, beholdes.</translation>
    </message>
    <message id="Engine.kRefusedChangedMeanwhile">
        <source>Something else took its place while it was being renamed.</source>
        <translation>Noe annet tok plassen mens det fikk nytt navn.</translation>
    </message>
    <message id="Engine.kRefusedInUse">
        <source>It is in use by the system.</source>
        <translation>Det er i bruk av systemet.</translation>
    </message>
    <message id="Engine.kRefusedCannotPromise">
        <source>This file system cannot rename it without the risk of replacing another item.</source>
        <translation>Dette filsystemet kan ikke gi det nytt navn uten fare for å erstatte et annet element.</translation>
    </message>
    <message id="Engine.kRefusedNotFoundAgain">
        <source>It could not be found again, so it keeps its name.</source>
        <translation>Det kunne ikke finnes igjen, så det beholder navnet sitt.</translation>
    </message>
    <message id="Engine.kRefusedCrossDevice">
        <source>This file system cannot rename it where it is (an overlay's lower-layer folder).</source>
        <translation>Dette filsystemet kan ikke gi det nytt navn der det ligger (en mappe i et nedre lag av en overlay).</translation>
    </message>
    <message id="Engine.kNotEnteredOtherFileSystem">
        <source>Another file system begins there.</source>
        <translation>Der begynner et annet filsystem.</translation>
    </message>
    <message id="Engine.kNotEnteredNameNotText">
        <source>Its name is not text that can be read.</source>
        <translation>Navnet er ikke lesbar tekst.</translation>
    </message>
    <message id="Engine.kNotEnteredLink">
        <source>It is a link, which is never followed.</source>
        <translation>Det er en lenke, som aldri følges.</translation>
    </message>
    <message id="Engine.kNotEnteredWentAway">
        <source>It went away during the scan.</source>
        <translation>Det forsvant under gjennomgangen.</translation>
    </message>
    <message id="Bundle.NSDocumentsFolderUsageDescription">
        <source>NameMender reads and renames the files in the folder you choose in Documents.</source>
        <translation>NameMender leser og gir nytt navn til filene i mappen du velger i Dokumenter.</translation>
    </message>
    <message id="Bundle.NSDesktopFolderUsageDescription">
        <source>NameMender reads and renames the files in the folder you choose on the Desktop.</source>
        <translation>NameMender leser og gir nytt navn til filene i mappen du velger på skrivebordet.</translation>
    </message>
    <message id="Bundle.NSDownloadsFolderUsageDescription">
        <source>NameMender reads and renames the files in the folder you choose in Downloads.</source>
        <translation>NameMender leser og gir nytt navn til filene i mappen du velger i Nedlastinger.</translation>
    </message>
    <message id="Bundle.NSRemovableVolumesUsageDescription">
        <source>NameMender reads and renames the files in the folder you choose on a removable disk.</source>
        <translation>NameMender leser og gir nytt navn til filene i mappen du velger på en flyttbar disk.</translation>
    </message>
    <message id="Bundle.NSNetworkVolumesUsageDescription">
        <source>NameMender reads and renames the files in the folder you choose on a network volume.</source>
        <translation>NameMender leser og gir nytt navn til filene i mappen du velger på en nettverksdisk.</translation>
    </message>
    <message id="Engine.kUnpackRefusedLeadsOutside">
        <source>Its path leads out of the folder (“..”).</source>
        <translation>Stien fører ut av mappen («..»).</translation>
    </message>
    <message id="Engine.kUnpackRefusedAbsolutePath">
        <source>Its path begins at the top of a disk.</source>
        <translation>Stien begynner øverst på en disk.</translation>
    </message>
    <message id="Engine.kUnpackRefusedDriveLetter">
        <source>Its path begins with a Windows drive.</source>
        <translation>Stien begynner med en Windows-stasjon.</translation>
    </message>
    <message id="Engine.kUnpackRefusedNotText">
        <source>Its name cannot be read as text.</source>
        <translation>Navnet kan ikke leses som tekst.</translation>
    </message>
    <message id="Engine.kUnpackRefusedLink">
        <source>It is a link.</source>
        <translation>Det er en lenke.</translation>
    </message>
    <message id="Engine.kUnpackRefusedNotFileOrFolder">
        <source>It is neither a file nor a folder.</source>
        <translation>Det er verken en fil eller en mappe.</translation>
    </message>
    <message id="Engine.kUnpackRefusedSameName">
        <source>An earlier entry has the same name.</source>
        <translation>En tidligere oppføring har samme navn.</translation>
    </message>
    <message id="Engine.kUnpackRefusedInsideFile">
        <source>An earlier entry is a file where its folder would be.</source>
        <translation>En tidligere oppføring er en fil der mappen skulle vært.</translation>
    </message>
    <message id="Engine.kUnpackNotReadable">
        <source>The file is not a zip, or it is damaged.</source>
        <translation>Filen er ikke en zip-fil, eller den er skadet.</translation>
    </message>
    <message id="Engine.kUnpackExpandsTooFar">
        <source>The zip would unpack to far more than it holds; nothing was unpacked.</source>
        <translation>Zip-filen ville blitt langt større utpakket enn den er; ingenting ble pakket ut.</translation>
    </message>
    <message id="Engine.kUnpackNotEnoughSpace">
        <source>The disk has not enough free space for the zip's contents; nothing was unpacked.</source>
        <translation>Disken har ikke nok ledig plass til innholdet i zip-filen; ingenting ble pakket ut.</translation>
    </message>
    <message id="Engine.kUnpackCancelled">
        <source>The unpacking was cancelled; what it had unpacked is removed.</source>
        <translation>Utpakkingen ble avbrutt; det som var pakket ut, er fjernet.</translation>
    </message>
    <message id="NameMender.kMenuFileOpenExport">
        <source>Open &amp;Export…</source>
        <translation>Åpne &amp;eksport…</translation>
    </message>
    <message id="NameMender.kOpenExportTitle">
        <source>Open Export</source>
        <translation>Åpne eksport</translation>
    </message>
    <message id="NameMender.kOpenExportFilter">
        <source>Zip archives (*.zip)</source>
        <translation>Zip-arkiver (*.zip)</translation>
    </message>
    <message id="NameMender.kUnpackProgress">
        <source>Unpacking “%1”…</source>
        <translation>Pakker ut «%1» …</translation>
    </message>
    <message id="NameMender.kErrorZipNotUnpacked">
        <source>The zip “%1” could not be unpacked.</source>
        <translation>Zip-filen «%1» kunne ikke pakkes ut.</translation>
    </message>
    <message id="NameMender.kUnpackRefusedHeading">
        <source>Some entries of “%1” were left out.</source>
        <translation>Noen oppføringer i «%1» ble utelatt.</translation>
    </message>
</context>
</TS>
