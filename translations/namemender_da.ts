<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name></name>
    <message id="App.kMenuFile">
        <source>&amp;File</source>
        <translation>&amp;Fil</translation>
    </message>
    <message id="App.kMenuFileOpenFolder">
        <source>&amp;Open Folder...</source>
        <translation>&amp;Åbn mappe...</translation>
    </message>
    <message id="App.kMenuFileClose">
        <source>&amp;Close</source>
        <translation>&amp;Luk</translation>
    </message>
    <message id="App.kMenuFileQuit">
        <source>&amp;Quit</source>
        <translation>&amp;Afslut</translation>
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
        <translation>&amp;Fortryd</translation>
    </message>
    <message id="App.kMenuEditCut">
        <source>Cu&amp;t</source>
        <translation>&amp;Klip</translation>
    </message>
    <message id="App.kMenuEditCopy">
        <source>&amp;Copy</source>
        <translation>K&amp;opier</translation>
    </message>
    <message id="App.kMenuEditPaste">
        <source>&amp;Paste</source>
        <translation>Sæt &amp;ind</translation>
    </message>
    <message id="App.kMenuEditClear">
        <source>&amp;Delete</source>
        <translation>&amp;Slet</translation>
    </message>
    <message id="App.kMenuEditSelectAll">
        <source>Select &amp;All</source>
        <translation>Vælg &amp;alle</translation>
    </message>
    <message id="App.kDialogTitle">
        <source>Select Folder</source>
        <translation>Vælg mappe</translation>
    </message>
    <message id="App.kDialogPromptText">
        <source>Select folder with files exported from Lessonbay.</source>
        <translation>Vælg en mappe med filer eksporteret fra Lessonbay.</translation>
    </message>
    <message id="App.kDialogSelectButtonCaption">
        <source>Select</source>
        <translation>Vælg</translation>
    </message>
    <message id="App.kWindowTitle">
        <source>Folder</source>
        <translation>Mappe</translation>
    </message>
    <message id="App.kWindowRenameFilesHeading">
        <source>Rename Files</source>
        <translation>Omdøb filer</translation>
    </message>
    <message id="App.kWindowRenameFilesListHeading">
        <source>Original	New Name</source>
        <translation>Original	Nyt navn</translation>
    </message>
    <message id="App.kWindowRenameCaption">
        <source>Rename</source>
        <translation>Omdøb</translation>
    </message>
    <message id="App.kWindowDeleteEmptyImagesFoldersHeading">
        <source>Delete Empty “images” Folders</source>
        <translation>Slet tomme »images«-mapper</translation>
    </message>
    <message id="App.kWindowDeleteCaption">
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message id="App.kWindowEmptyImagesFolders">
        <source>0 empty “images“ folders</source>
        <translation>0 tomme »images«-mapper</translation>
    </message>
    <message id="App.kWindowEmptyImagesFolders0">
        <source>No empty “images“ folders</source>
        <translation>Ingen tomme »images«-mapper</translation>
    </message>
    <message id="App.kWindowEmptyImagesFolders1">
        <source>1 empty “images“ folder</source>
        <translation>1 tom »images«-mappe</translation>
    </message>
    <message id="App.kWindowRenameWarningHeading">
        <source>Rename?</source>
        <translation>Omdøb?</translation>
    </message>
    <message id="App.kWindowRenameWarningExplanation">
        <source>It looks as if the file names are already corrected. If you rename again, the name might be wrong. Check the file list to make sure, you want to rename.</source>
        <translation>Det ser ud til, at filnavnene allerede er rettet. Hvis du omdøber igen, kan navnene blive forkerte. Kontrollér fillisten for at sikre dig, at du vil omdøbe.</translation>
    </message>
    <message id="App.kWindowRenameWarningCancelButtonCaption">
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message id="App.kWindowRenameWarningRenameButtonCaption">
        <source>Rename</source>
        <translation>Omdøb</translation>
    </message>
    <message id="App.kCharactersTypicallyNeedingConversion">
        <source>æøåäöéßÆØÅÄÖÉ</source>
        <translation>æøåäöéßÆØÅÄÖÉ</translation>
    </message>
    <message id="NameMender.kScanProgress">
        <source>Scanning “%1”…
%2 items scanned</source>
        <translation>Gennemgår »%1«…
%2 elementer gennemgået</translation>
    </message>
    <message id="NameMender.kErrorHeading">
        <source>Something went wrong.</source>
        <translation>Noget gik galt.</translation>
    </message>
    <message id="NameMender.kErrorFolderNotOpened">
        <source>The folder “%1” could not be opened.</source>
        <translation>Mappen »%1« kunne ikke åbnes.</translation>
    </message>
    <message id="NameMender.kMessageOkCaption">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="Engine.kRefusedNameTaken">
        <source>Another item in its folder already has the new name.</source>
        <translation>Et andet element i mappen har allerede det nye navn.</translation>
    </message>
    <message id="Engine.kRefusedNoPermission">
        <source>You do not have permission to rename it.</source>
        <translation>Du har ikke tilladelse til at omdøbe det.</translation>
    </message>
    <message id="Engine.kRefusedNameTooLong">
        <source>The new name would be longer than the file system allows.</source>
        <translation>Det nye navn ville være længere, end filsystemet tillader.</translation>
    </message>
    <message id="Engine.kRefusedNoLongerEmpty">
        <source>The folder is no longer empty.</source>
        <translation>Mappen er ikke længere tom.</translation>
    </message>
    <message id="Engine.kRefusedNoPermissionToDelete">
        <source>You do not have permission to delete it.</source>
        <translation>Du har ikke tilladelse til at slette den.</translation>
    </message>
    <message id="Engine.kUndoRefusedGone">
        <source>It is no longer there.</source>
        <translation>Det findes ikke længere.</translation>
    </message>
    <message id="Engine.kUndoRefusedRenamedSince">
        <source>It has been renamed again since; that name is kept.</source>
        <translation>Det er blevet omdøbt igen siden; det navn beholdes.</translation>
    </message>
    <message id="Engine.kUndoRefusedNameTaken">
        <source>Another item in its folder now has its previous name.</source>
        <translation>Et andet element i mappen har nu dets tidligere navn.</translation>
    </message>
    <message id="Engine.kUndoRefusedChangedSince">
        <source>It changed since the run, so it may be another item; its name is kept.</source>
        <translation>Det er ændret siden kørslen og kan være et andet element; dets navn bevares.</translation>
    </message>
    <message id="NameMender.kRenameProgress">
        <source>Renaming the items in “%1”…
%2 of %3 done</source>
        <translation>Omdøber elementerne i »%1«…
%2 af %3 færdige</translation>
    </message>
    <message id="NameMender.kDeletionProgress">
        <source>Deleting the empty “images” folders in “%1”…
%2 of %3 done</source>
        <translation>Sletter de tomme »images«-mapper i »%1«…
%2 af %3 færdige</translation>
    </message>
    <message id="NameMender.kUndoProgress">
        <source>Taking back the renaming in “%1”…
%2 of %3 done</source>
        <translation>Fortryder omdøbningen i »%1«…
%2 af %3 færdige</translation>
    </message>
    <message id="NameMender.kProgressCancelCaption">
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message id="NameMender.kRenameRefusedHeading">
        <source>Not every item could be renamed.</source>
        <translation>Ikke alle elementer kunne omdøbes.</translation>
    </message>
    <message id="NameMender.kDeletionRefusedHeading">
        <source>Not every empty “images” folder could be deleted.</source>
        <translation>Ikke alle tomme »images«-mapper kunne slettes.</translation>
    </message>
    <message id="NameMender.kUndoRefusedHeading">
        <source>Not every item could get its previous name back.</source>
        <translation>Ikke alle elementer kunne få deres tidligere navn tilbage.</translation>
    </message>
    <message id="NameMender.kMoreItems">
        <source>…and %1 more, %2 in all.</source>
        <translation>…og %1 mere, %2 i alt.</translation>
    </message>
    <message id="NameMender.kErrorDeletionFailed">
        <source>The empty “images” folders could not all be deleted.</source>
        <translation>De tomme »images«-mapper kunne ikke alle slettes.</translation>
    </message>
    <message id="NameMender.kMenuFileSaveUndoReport">
        <source>Save &amp;Undo Report…</source>
        <translation>Gem &amp;fortrydelsesrapport…</translation>
    </message>
    <message id="NameMender.kSaveUndoReportTitle">
        <source>Save Undo Report</source>
        <translation>Gem fortrydelsesrapport</translation>
    </message>
    <message id="NameMender.kSaveUndoReportFilter">
        <source>Undo reports (*.json)</source>
        <translation>Fortrydelsesrapporter (*.json)</translation>
    </message>
    <message id="NameMender.kSaveUndoReportFailed">
        <source>The undo report could not be saved.</source>
        <translation>Fortrydelsesrapporten kunne ikke gemmes.</translation>
    </message>
    <message id="NameMender.kMenuFileUndoFromReport">
        <source>Undo From &amp;Report…</source>
        <translation>Fortryd fra &amp;rapport…</translation>
    </message>
    <message id="NameMender.kUndoFromReportTitle">
        <source>Undo From Report</source>
        <translation>Fortryd fra rapport</translation>
    </message>
    <message id="NameMender.kUndoReportUnreadable">
        <source>The undo report could not be read.</source>
        <translation>Fortrydelsesrapporten kunne ikke læses.</translation>
    </message>
    <message id="NameMender.kMenuEditUndoRename">
        <source>&amp;Undo Rename</source>
        <translation>&amp;Fortryd omdøbning</translation>
    </message>
    <message id="NameMender.kRowLooksCorrectAlready">
        <source>This name looks correct already. Renaming it would garble it.</source>
        <translation>Dette navn ser allerede korrekt ud. Omdøbes det, bliver det forvansket.</translation>
    </message>
    <message id="Engine.kJudgementPartlyRepaired">
        <source>Partly repaired: %1 is right already, while %2 still needs repair. Renaming would garble the part that is right.</source>
        <translation>Delvist rettet: %1 er allerede rigtigt, mens %2 stadig skal rettes. En omdøbning ville forvanske den del, der er rigtig.</translation>
    </message>
    <message id="Engine.kJudgementSymbolForLetter">
        <source>%1 stands where a letter belongs in the new name</source>
        <translation>%1 står, hvor der hører et bogstav hjemme i det nye navn</translation>
    </message>
    <message id="Engine.kJudgementCaseBreak">
        <source>%1 breaks the letter case of its word in the new name</source>
        <translation>%1 bryder store og små bogstaver i sit ord i det nye navn</translation>
    </message>
    <message id="Engine.kJudgementOutsideExport">
        <source>This name holds %1, which the export cannot have garbled.</source>
        <translation>Navnet indeholder %1, som eksporten ikke kan have forvansket.</translation>
    </message>
    <message id="Engine.kJudgementFits">
        <source>%1 fits here; %2 does not.</source>
        <translation>%1 passer her; det gør %2 ikke.</translation>
    </message>
    <message id="Engine.kJudgementUncertain">
        <source>NameMender cannot tell whether this name is garbled.</source>
        <translation>NameMender kan ikke afgøre, om dette navn er forvansket.</translation>
    </message>
    <message id="Engine.kJudgementRawBytes">
        <source>Read as Windows-1252, this name's bytes give %1 where it does not belong: the new name would be no better.</source>
        <translation>Læst som Windows-1252 giver navnets bytes %1, hvor det ikke hører hjemme: det nye navn ville ikke være bedre.</translation>
    </message>
    <message id="NameMender.kErrorNotAFolder">
        <source>“%1” is not a folder.</source>
        <translation>»%1« er ikke en mappe.</translation>
    </message>
    <message id="NameMender.kErrorNoFolderAt">
        <source>There is no folder at “%1”.</source>
        <translation>Der er ingen mappe ved »%1«.</translation>
    </message>
    <message id="NameMender.kErrorPrivacyAdvice">
        <source>If the folder is in Documents, Downloads or Desktop, or on a removable volume, allow NameMender to reach it in System Settings &gt; Privacy &amp; Security &gt; Files and Folders, then open the folder again.</source>
        <translation>Hvis mappen ligger i Dokumenter, Overførsler eller Skrivebord eller på et flytbart medie, skal du give NameMender adgang til den i Systemindstillinger &gt; Anonymitet og sikkerhed &gt; Filer og mapper og derefter åbne mappen igen.</translation>
    </message>
    <message id="NameMender.kRowPartlyRepaired">
        <source>Part of this name looks repaired already. Renaming it would garble that part.</source>
        <translation>En del af dette navn ser allerede rettet ud. Omdøbes det, bliver den del forvansket.</translation>
    </message>
    <message id="NameMender.kRowUncertain">
        <source>This name may be right already. Look at it before you tick it.</source>
        <translation>Dette navn er måske allerede rigtigt. Se på det, før du markerer det.</translation>
    </message>
    <message id="NameMender.kRowNameTaken">
        <source>Another item in this folder is already called “%1”. Rename or remove one of them, then scan again.</source>
        <translation>Et andet element i denne mappe hedder allerede »%1«. Omdøb eller fjern et af dem, og skan så igen.</translation>
    </message>
    <message id="NameMender.kRowTicked">
        <source>Ticked: Rename gives it the new name.</source>
        <translation>Markeret: Omdøb giver det det nye navn.</translation>
    </message>
    <message id="NameMender.kRowNotTicked">
        <source>Not ticked: Rename leaves it as it is.</source>
        <translation>Ikke markeret: Omdøb lader det være, som det er.</translation>
    </message>
    <message id="NameMender.kStatusRenamed0">
        <source>Nothing was renamed.</source>
        <translation>Intet blev omdøbt.</translation>
    </message>
    <message id="NameMender.kStatusRenamed1">
        <source>1 item renamed. %1 takes it back.</source>
        <translation>1 element omdøbt. %1 fortryder det.</translation>
    </message>
    <message id="NameMender.kStatusRenamed">
        <source>%1 items renamed. %2 takes it back.</source>
        <translation>%1 elementer omdøbt. %2 fortryder det.</translation>
    </message>
    <message id="NameMender.kStatusDeleted0">
        <source>No folder was deleted.</source>
        <translation>Ingen mappe blev slettet.</translation>
    </message>
    <message id="NameMender.kStatusDeleted1">
        <source>1 empty “images” folder deleted.</source>
        <translation>1 tom »images«-mappe slettet.</translation>
    </message>
    <message id="NameMender.kStatusDeleted">
        <source>%1 empty “images” folders deleted.</source>
        <translation>%1 tomme »images«-mapper slettet.</translation>
    </message>
    <message id="NameMender.kStatusUndone0">
        <source>No item got its previous name back.</source>
        <translation>Intet element fik sit tidligere navn tilbage.</translation>
    </message>
    <message id="NameMender.kStatusUndone1">
        <source>1 item has its previous name back.</source>
        <translation>1 element har fået sit tidligere navn tilbage.</translation>
    </message>
    <message id="NameMender.kStatusUndone">
        <source>%1 items have their previous names back.</source>
        <translation>%1 elementer har fået deres tidligere navne tilbage.</translation>
    </message>
    <message id="NameMender.kStatusUndoLasts">
        <source>Undo lasts while this window is open; %1 keeps it.</source>
        <translation>Fortryd gælder, mens vinduet er åbent; %1 gemmer det.</translation>
    </message>
    <message id="NameMender.kStatusStopped">
        <source>Stopped after %1 of %2 items.</source>
        <translation>Stoppet efter %1 af %2 elementer.</translation>
    </message>
    <message id="NameMender.kStatusNotEntered1">
        <source>1 item was not looked into.</source>
        <translation>1 element blev ikke gennemset.</translation>
    </message>
    <message id="NameMender.kStatusNotEntered">
        <source>%1 items were not looked into.</source>
        <translation>%1 elementer blev ikke gennemset.</translation>
    </message>
    <message id="NameMender.kStatusNotEnteredListHeading">
        <source>Not looked into:</source>
        <translation>Ikke gennemset:</translation>
    </message>
    <message id="NameMender.kListFolderHeading">
        <source>Folder</source>
        <translation>Mappe</translation>
    </message>
    <message id="NameMender.kShowLooksRight1">
        <source>Show 1 name that looks right already</source>
        <translation>Vis 1 navn, der allerede ser rigtigt ud</translation>
    </message>
    <message id="NameMender.kShowLooksRight">
        <source>Show %1 names that look right already</source>
        <translation>Vis %1 navne, der allerede ser rigtige ud</translation>
    </message>
    <message id="NameMender.kFilterPlaceholder">
        <source>Filter names and folders</source>
        <translation>Filtrer navne og mapper</translation>
    </message>
    <message id="NameMender.kRenameCount0">
        <source>Nothing will be renamed.</source>
        <translation>Intet bliver omdøbt.</translation>
    </message>
    <message id="NameMender.kRenameCountOne">
        <source>1 item will be renamed.</source>
        <translation>1 element bliver omdøbt.</translation>
    </message>
    <message id="NameMender.kRenameCountAll">
        <source>%1 items will be renamed.</source>
        <translation>%1 elementer bliver omdøbt.</translation>
    </message>
    <message id="NameMender.kRenameCountAllButOne">
        <source>%1 of %2 items will be renamed; 1 is left as it is.</source>
        <translation>%1 af %2 elementer bliver omdøbt; 1 forbliver, som det er.</translation>
    </message>
    <message id="NameMender.kRenameCount">
        <source>%1 of %2 items will be renamed; %3 are left as they are.</source>
        <translation>%1 af %2 elementer bliver omdøbt; %3 forbliver, som de er.</translation>
    </message>
    <message id="NameMender.kListEmptyNothingToRepair">
        <source>Nothing in this folder needs repair.</source>
        <translation>Intet i denne mappe skal rettes.</translation>
    </message>
    <message id="NameMender.kListEmptyAllLookRight">
        <source>Every name in this folder looks right already.</source>
        <translation>Alle navne i denne mappe ser allerede rigtige ud.</translation>
    </message>
    <message id="NameMender.kListEmptyNoMatch">
        <source>No name, new name or folder holds “%1”.</source>
        <translation>Intet navn, nyt navn eller mappe indeholder »%1«.</translation>
    </message>
    <message id="NameMender.kRenameWarningFlaggedNames">
        <source>These ticked names look correct already:</source>
        <translation>Disse markerede navne ser allerede korrekte ud:</translation>
    </message>
    <message id="NameMender.kRenameWarningFolderRepaired">
        <source>This folder looks repaired already; these ticked names may be right as they are:</source>
        <translation>Denne mappe ser allerede rettet ud; disse markerede navne kan være rigtige, som de er:</translation>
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
        <translation>Slet fjerner disse mapper:</translation>
    </message>
    <message id="NameMender.kMenuHelp">
        <source>&amp;Help</source>
        <translation>&amp;Hjælp</translation>
    </message>
    <message id="NameMender.kMenuHelpAbout">
        <source>&amp;About NameMender</source>
        <translation>&amp;Om NameMender</translation>
    </message>
    <message id="NameMender.kAboutText">
        <source>Repairs the names of files and folders garbled when an export from Lessonbay was unpacked on a Mac.

Free software under the GNU General Public License, version 3 or later. It comes with no warranty.</source>
        <translation>Retter navne på filer og mapper, der blev forvansket, da en eksport fra Lessonbay blev pakket ud på en Mac.

Fri software under GNU General Public License, version 3 eller senere. Der gives ingen garanti.</translation>
    </message>
    <message id="NameMender.kStatusLineName">
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message id="Engine.kRefusedRenamedSinceScan">
        <source>It was renamed since the list was made; the name it has now is kept.</source>
        <translation>Det er blevet omdøbt, siden listen blev lavet; det navn, det har nu, beholdes.</translation>
    </message>
    <message id="Engine.kRefusedChangedMeanwhile">
        <source>Something else took its place while it was being renamed.</source>
        <translation>Noget andet tog dets plads, mens det blev omdøbt.</translation>
    </message>
    <message id="Engine.kRefusedInUse">
        <source>It is in use by the system.</source>
        <translation>Det er i brug af systemet.</translation>
    </message>
    <message id="Engine.kRefusedCannotPromise">
        <source>This file system cannot rename it without the risk of replacing another item.</source>
        <translation>Dette filsystem kan ikke omdøbe det uden risiko for at erstatte et andet element.</translation>
    </message>
    <message id="Engine.kRefusedNotFoundAgain">
        <source>It could not be found again, so it keeps its name.</source>
        <translation>Det kunne ikke findes igen, så det beholder sit navn.</translation>
    </message>
    <message id="Engine.kRefusedCrossDevice">
        <source>This file system cannot rename it where it is (an overlay's lower-layer folder).</source>
        <translation>Dette filsystem kan ikke omdøbe det, hvor det ligger (en mappe i en overlays nedre lag).</translation>
    </message>
    <message id="Engine.kNotEnteredOtherFileSystem">
        <source>Another file system begins there.</source>
        <translation>Der begynder et andet filsystem.</translation>
    </message>
    <message id="Engine.kNotEnteredNameNotText">
        <source>Its name is not text that can be read.</source>
        <translation>Dets navn er ikke læsbar tekst.</translation>
    </message>
    <message id="Engine.kNotEnteredLink">
        <source>It is a link, which is never followed.</source>
        <translation>Det er et link, som aldrig følges.</translation>
    </message>
    <message id="Engine.kNotEnteredWentAway">
        <source>It went away during the scan.</source>
        <translation>Det forsvandt under gennemgangen.</translation>
    </message>
    <message id="Bundle.NSDocumentsFolderUsageDescription">
        <source>NameMender reads and renames the files in the folder you choose in Documents.</source>
        <translation>NameMender læser og omdøber filerne i den mappe, du vælger i Dokumenter.</translation>
    </message>
    <message id="Bundle.NSDesktopFolderUsageDescription">
        <source>NameMender reads and renames the files in the folder you choose on the Desktop.</source>
        <translation>NameMender læser og omdøber filerne i den mappe, du vælger på skrivebordet.</translation>
    </message>
    <message id="Bundle.NSDownloadsFolderUsageDescription">
        <source>NameMender reads and renames the files in the folder you choose in Downloads.</source>
        <translation>NameMender læser og omdøber filerne i den mappe, du vælger i Overførsler.</translation>
    </message>
    <message id="Bundle.NSRemovableVolumesUsageDescription">
        <source>NameMender reads and renames the files in the folder you choose on a removable disk.</source>
        <translation>NameMender læser og omdøber filerne i den mappe, du vælger på et flytbart drev.</translation>
    </message>
    <message id="Bundle.NSNetworkVolumesUsageDescription">
        <source>NameMender reads and renames the files in the folder you choose on a network volume.</source>
        <translation>NameMender læser og omdøber filerne i den mappe, du vælger på et netværksdrev.</translation>
    </message>
    <message id="Engine.kUnpackRefusedLeadsOutside">
        <source>Its path leads out of the folder (“..”).</source>
        <translation>Stien fører ud af mappen (»..«).</translation>
    </message>
    <message id="Engine.kUnpackRefusedAbsolutePath">
        <source>Its path begins at the top of a disk.</source>
        <translation>Stien begynder øverst på en disk.</translation>
    </message>
    <message id="Engine.kUnpackRefusedDriveLetter">
        <source>Its path begins with a Windows drive.</source>
        <translation>Stien begynder med et Windows-drev.</translation>
    </message>
    <message id="Engine.kUnpackRefusedNotText">
        <source>Its name cannot be read as text.</source>
        <translation>Navnet kan ikke læses som tekst.</translation>
    </message>
    <message id="Engine.kUnpackRefusedLink">
        <source>It is a link.</source>
        <translation>Det er et link.</translation>
    </message>
    <message id="Engine.kUnpackRefusedNotFileOrFolder">
        <source>It is neither a file nor a folder.</source>
        <translation>Det er hverken en fil eller en mappe.</translation>
    </message>
    <message id="Engine.kUnpackRefusedSameName">
        <source>An earlier entry has the same name.</source>
        <translation>En tidligere post har samme navn.</translation>
    </message>
    <message id="Engine.kUnpackRefusedInsideFile">
        <source>An earlier entry is a file where its folder would be.</source>
        <translation>En tidligere post er en fil, hvor dens mappe skulle være.</translation>
    </message>
    <message id="Engine.kUnpackNotReadable">
        <source>The file is not a zip, or it is damaged.</source>
        <translation>Filen er ikke en zip-fil, eller den er beskadiget.</translation>
    </message>
    <message id="Engine.kUnpackExpandsTooFar">
        <source>The zip would unpack to far more than it holds; nothing was unpacked.</source>
        <translation>Zip-filen ville fylde langt mere udpakket, end den indeholder; intet blev pakket ud.</translation>
    </message>
    <message id="Engine.kUnpackNotEnoughSpace">
        <source>The disk has not enough free space for the zip's contents; nothing was unpacked.</source>
        <translation>Disken har ikke plads nok til zip-filens indhold; intet blev pakket ud.</translation>
    </message>
    <message id="Engine.kUnpackCancelled">
        <source>The unpacking was cancelled; what it had unpacked is removed.</source>
        <translation>Udpakningen blev annulleret; det, der var pakket ud, er fjernet.</translation>
    </message>
    <message id="NameMender.kMenuFileOpenExport">
        <source>Open &amp;Export…</source>
        <translation>Åbn &amp;eksport…</translation>
    </message>
    <message id="NameMender.kOpenExportTitle">
        <source>Open Export</source>
        <translation>Åbn eksport</translation>
    </message>
    <message id="NameMender.kOpenExportFilter">
        <source>Zip archives (*.zip)</source>
        <translation>Zip-arkiver (*.zip)</translation>
    </message>
    <message id="NameMender.kUnpackProgress">
        <source>Unpacking “%1”…</source>
        <translation>Pakker »%1« ud…</translation>
    </message>
    <message id="NameMender.kErrorZipNotUnpacked">
        <source>The zip “%1” could not be unpacked.</source>
        <translation>Zip-filen »%1« kunne ikke pakkes ud.</translation>
    </message>
    <message id="NameMender.kUnpackRefusedHeading">
        <source>Some entries of “%1” were left out.</source>
        <translation>Nogle poster i »%1« blev udeladt.</translation>
    </message>
</context>
</TS>
