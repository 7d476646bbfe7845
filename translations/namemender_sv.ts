<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name></name>
    <message id="App.kMenuFile">
        <source>&amp;File</source>
        <translation>&amp;Arkiv</translation>
    </message>
    <message id="App.kMenuFileOpenFolder">
        <source>&amp;Open Folder...</source>
        <translation>&amp;Öppna mapp...</translation>
    </message>
    <message id="App.kMenuFileClose">
        <source>&amp;Close</source>
        <translation>S&amp;täng</translation>
    </message>
    <message id="App.kMenuFileQuit">
        <source>&amp;Quit</source>
        <translation>&amp;Avsluta</translation>
    </message>
    <message id="App.kMenuFileQuitShortcut">
        <source>Cmd+Q</source>
        <translation>Cmd+Q</translation>
    </message>
    <message id="App.kMenuEdit">
        <source>&amp;Edit</source>
        <translation>&amp;Redigera</translation>
    </message>
    <message id="App.kMenuEditUndo">
        <source>&amp;Undo</source>
        <translation>&amp;Ångra</translation>
    </message>
    <message id="App.kMenuEditCut">
        <source>Cu&amp;t</source>
        <translation>Klipp &amp;ut</translation>
    </message>
    <message id="App.kMenuEditCopy">
        <source>&amp;Copy</source>
        <translation>&amp;Kopiera</translation>
    </message>
    <message id="App.kMenuEditPaste">
        <source>&amp;Paste</source>
        <translation>Klistra &amp;in</translation>
    </message>
    <message id="App.kMenuEditClear">
        <source>&amp;Delete</source>
        <translation>&amp;Radera</translation>
    </message>
    <message id="App.kMenuEditSelectAll">
        <source>Select &amp;All</source>
        <translation>Markera &amp;alla</translation>
    </message>
    <message id="App.kDialogTitle">
        <source>Select Folder</source>
        <translation>Välj mapp</translation>
    </message>
    <message id="App.kDialogPromptText">
        <source>Select folder with files exported from Lessonbay.</source>
        <translation>Välj en mapp med filer exporterade från Lessonbay.</translation>
    </message>
    <message id="App.kDialogSelectButtonCaption">
        <source>Select</source>
        <translation>Välj</translation>
    </message>
    <message id="App.kWindowTitle">
        <source>Folder</source>
        <translation>Mapp</translation>
    </message>
    <message id="App.kWindowRenameFilesHeading">
        <source>Rename Files</source>
        <translation>Byt namn på filer</translation>
    </message>
    <message id="App.kWindowRenameFilesListHeading">
        <source>Original	New Name</source>
        <translation>Original	Nytt namn</translation>
    </message>
    <message id="App.kWindowRenameCaption">
        <source>Rename</source>
        <translation>Byt namn</translation>
    </message>
    <message id="App.kWindowDeleteEmptyImagesFoldersHeading">
        <source>Delete Empty “images” Folders</source>
        <translation>Radera tomma ”images”-mappar</translation>
    </message>
    <message id="App.kWindowDeleteCaption">
        <source>Delete</source>
        <translation>Radera</translation>
    </message>
    <message id="App.kWindowEmptyImagesFolders">
        <source>0 empty “images“ folders</source>
        <translation>0 tomma ”images”-mappar</translation>
    </message>
    <message id="App.kWindowEmptyImagesFolders0">
        <source>No empty “images“ folders</source>
        <translation>Inga tomma ”images”-mappar</translation>
    </message>
    <message id="App.kWindowEmptyImagesFolders1">
        <source>1 empty “images“ folder</source>
        <translation>1 tom ”images”-mapp</translation>
    </message>
    <message id="App.kWindowRenameWarningHeading">
        <source>Rename?</source>
        <translation>Byta namn?</translation>
    </message>
    <message id="App.kWindowRenameWarningExplanation">
        <source>It looks as if the file names are already corrected. If you rename again, the name might be wrong. Check the file list to make sure, you want to rename.</source>
        <translation>Det ser ut som om filnamnen redan är rättade. Om du byter namn igen kan namnen bli fel. Kontrollera fillistan för att vara säker på att du vill byta namn.</translation>
    </message>
    <message id="App.kWindowRenameWarningCancelButtonCaption">
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message id="App.kWindowRenameWarningRenameButtonCaption">
        <source>Rename</source>
        <translation>Byt namn</translation>
    </message>
    <message id="App.kCharactersTypicallyNeedingConversion">
        <source>æøåäöéßÆØÅÄÖÉ</source>
        <translation>æøåäöéßÆØÅÄÖÉ</translation>
    </message>
    <message id="NameMender.kScanProgress">
        <source>Scanning “%1”…
%2 items scanned</source>
        <translation>Genomsöker ”%1”…
%2 objekt genomsökta</translation>
    </message>
    <message id="NameMender.kErrorHeading">
        <source>Something went wrong.</source>
        <translation>Något gick fel.</translation>
    </message>
    <message id="NameMender.kErrorFolderNotOpened">
        <source>The folder “%1” could not be opened.</source>
        <translation>Mappen ”%1” kunde inte öppnas.</translation>
    </message>
    <message id="NameMender.kMessageOkCaption">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="Engine.kRefusedNameTaken">
        <source>Another item in its folder already has the new name.</source>
        <translation>Ett annat objekt i mappen har redan det nya namnet.</translation>
    </message>
    <message id="Engine.kRefusedNoPermission">
        <source>You do not have permission to rename it.</source>
        <translation>Du har inte behörighet att byta namn på det.</translation>
    </message>
    <message id="Engine.kRefusedNameTooLong">
        <source>The new name would be longer than the file system allows.</source>
        <translation>Det nya namnet skulle bli längre än filsystemet tillåter.</translation>
    </message>
    <message id="Engine.kRefusedNoLongerEmpty">
        <source>The folder is no longer empty.</source>
        <translation>Mappen är inte längre tom.</translation>
    </message>
    <message id="Engine.kRefusedNoPermissionToDelete">
        <source>You do not have permission to delete it.</source>
        <translation>Du har inte behörighet att radera den.</translation>
    </message>
    <message id="Engine.kUndoRefusedGone">
        <source>It is no longer there.</source>
        <translation>Det finns inte längre kvar.</translation>
    </message>
    <message id="Engine.kUndoRefusedRenamedSince">
        <source>It has been renamed again since; that name is kept.</source>
        <translation>Det har bytt namn igen sedan dess; det namnet behålls.</translation>
    </message>
    <message id="Engine.kUndoRefusedNameTaken">
        <source>Another item in its folder now has its previous name.</source>
        <translation>Ett annat objekt i mappen har nu dess tidigare namn.</translation>
    </message>
    <message id="Engine.kUndoRefusedChangedSince">
        <source>It changed since the run, so it may be another item; its name is kept.</source>
        <translation>Det har ändrats sedan körningen och kan vara ett annat objekt; dess namn behålls.</translation>
    </message>
    <message id="NameMender.kRenameProgress">
        <source>Renaming the items in “%1”…
%2 of %3 done</source>
        <translation>Byter namn på objekten i ”%1”…
%2 av %3 klara</translation>
    </message>
    <message id="NameMender.kDeletionProgress">
        <source>Deleting the empty “images” folders in “%1”…
%2 of %3 done</source>
        <translation>Raderar de tomma ”images”-mapparna i ”%1”…
%2 av %3 klara</translation>
    </message>
    <message id="NameMender.kUndoProgress">
        <source>Taking back the renaming in “%1”…
%2 of %3 done</source>
        <translation>Ångrar namnbytet i ”%1”…
%2 av %3 klara</translation>
    </message>
    <message id="NameMender.kProgressCancelCaption">
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message id="NameMender.kRenameRefusedHeading">
        <source>Not every item could be renamed.</source>
        <translation>Alla objekt kunde inte byta namn.</translation>
    </message>
    <message id="NameMender.kDeletionRefusedHeading">
        <source>Not every empty “images” folder could be deleted.</source>
        <translation>Alla tomma ”images”-mappar kunde inte raderas.</translation>
    </message>
    <message id="NameMender.kUndoRefusedHeading">
        <source>Not every item could get its previous name back.</source>
        <translation>Alla objekt kunde inte få tillbaka sitt tidigare namn.</translation>
    </message>
    <message id="NameMender.kMoreItems">
        <source>…and %1 more, %2 in all.</source>
        <translation>…och %1 till, %2 totalt.</translation>
    </message>
    <message id="NameMender.kErrorDeletionFailed">
        <source>The empty “images” folders could not all be deleted.</source>
        <translation>Alla tomma ”images”-mappar kunde inte raderas.</translation>
    </message>
    <message id="NameMender.kMenuFileSaveUndoReport">
        <source>Save &amp;Undo Report…</source>
        <translation>Spara &amp;ångrarapport…</translation>
    </message>
    <message id="NameMender.kSaveUndoReportTitle">
        <source>Save Undo Report</source>
        <translation>Spara ångrarapport</translation>
    </message>
    <message id="NameMender.kSaveUndoReportFilter">
        <source>Undo reports (*.json)</source>
        <translation>Ångrarapporter (*.json)</translation>
    </message>
    <message id="NameMender.kSaveUndoReportFailed">
        <source>The undo report could not be saved.</source>
        <translation>Ångrarapporten kunde inte sparas.</translation>
    </message>
    <message id="NameMender.kMenuFileUndoFromReport">
        <source>Undo From &amp;Report…</source>
        <translation>Ångra från &amp;rapport…</translation>
    </message>
    <message id="NameMender.kUndoFromReportTitle">
        <source>Undo From Report</source>
        <translation>Ångra från rapport</translation>
    </message>
    <message id="NameMender.kUndoReportUnreadable">
        <source>The undo report could not be read.</source>
        <translation>Ångrarapporten kunde inte läsas.</translation>
    </message>
    <message id="NameMender.kMenuEditUndoRename">
        <source>&amp;Undo Rename</source>
        <translation>&amp;Ångra namnbyte</translation>
    </message>
    <message id="NameMender.kRowLooksCorrectAlready">
        <source>This name looks correct already. Renaming it would garble it.</source>
        <translation>Det här namnet ser redan rätt ut. Ett namnbyte skulle förvanska det.</translation>
    </message>
    <message id="Engine.kJudgementPartlyRepaired">
        <source>Partly repaired: %1 is right already, while %2 still needs repair. Renaming would garble the part that is right.</source>
        <translation>Delvis rättat: %1 är redan rätt, medan %2 fortfarande behöver rättas. Att byta namn skulle förvanska den del som är rätt.</translation>
    </message>
    <message id="Engine.kJudgementSymbolForLetter">
        <source>%1 stands where a letter belongs in the new name</source>
        <translation>%1 står där en bokstav hör hemma i det nya namnet</translation>
    </message>
    <message id="Engine.kJudgementCaseBreak">
        <source>%1 breaks the letter case of its word in the new name</source>
        <translation>%1 bryter versaler och gemener i sitt ord i det nya namnet</translation>
    </message>
    <message id="Engine.kJudgementOutsideExport">
        <source>This name holds %1, which the export cannot have garbled.</source>
        <translation>Namnet innehåller %1, som exporten inte kan ha förvanskat.</translation>
    </message>
    <message id="Engine.kJudgementFits">
        <source>%1 fits here; %2 does not.</source>
        <translation>%1 passar här; det gör inte %2.</translation>
    </message>
    <message id="Engine.kJudgementUncertain">
        <source>NameMender cannot tell whether this name is garbled.</source>
        <translation>NameMender kan inte avgöra om det här namnet är förvanskat.</translation>
    </message>
    <message id="Engine.kJudgementRawBytes">
        <source>Read as Windows-1252, this name's bytes give %1 where it does not belong: the new name would be no better.</source>
        <translation>Lästa som Windows-1252 ger namnets byte %1 där det inte hör hemma: det nya namnet skulle inte bli bättre.</translation>
    </message>
    <message id="NameMender.kErrorNotAFolder">
        <source>“%1” is not a folder.</source>
        <translation>”%1” är inte en mapp.</translation>
    </message>
    <message id="NameMender.kErrorNoFolderAt">
        <source>There is no folder at “%1”.</source>
        <translation>Det finns ingen mapp vid ”%1”.</translation>
    </message>
    <message id="NameMender.kErrorPrivacyAdvice">
        <source>If the folder is in Documents, Downloads or Desktop, or on a removable volume, allow NameMender to reach it in System Settings &gt; Privacy &amp; Security &gt; Files and Folders, then open the folder again.</source>
        <translation>Om mappen ligger i Dokument, Hämtade filer eller Skrivbord eller på en flyttbar enhet ger du NameMender åtkomst till den i Systeminställningar &gt; Integritet och säkerhet &gt; Filer och mappar och öppnar sedan mappen igen.</translation>
    </message>
    <message id="NameMender.kRowPartlyRepaired">
        <source>Part of this name looks repaired already. Renaming it would garble that part.</source>
        <translation>En del av namnet ser redan rättat ut. Byts namnet, förvanskas den delen.</translation>
    </message>
    <message id="NameMender.kRowUncertain">
        <source>This name may be right already. Look at it before you tick it.</source>
        <translation>Namnet kan redan vara rätt. Titta på det innan du markerar det.</translation>
    </message>
    <message id="NameMender.kRowNameTaken">
        <source>Another item in this folder is already called “%1”. Rename or remove one of them, then scan again.</source>
        <translation>Ett annat objekt i mappen heter redan ”%1”. Byt namn på eller ta bort ett av dem och sök sedan igen.</translation>
    </message>
    <message id="NameMender.kRowTicked">
        <source>Ticked: Rename gives it the new name.</source>
        <translation>Markerat: Byt namn ger det det nya namnet.</translation>
    </message>
    <message id="NameMender.kRowNotTicked">
        <source>Not ticked: Rename leaves it as it is.</source>
        <translation>Inte markerat: Byt namn lämnar det som det är.</translation>
    </message>
    <message id="NameMender.kStatusRenamed0">
        <source>Nothing was renamed.</source>
        <translation>Inget bytte namn.</translation>
    </message>
    <message id="NameMender.kStatusRenamed1">
        <source>1 item renamed. %1 takes it back.</source>
        <translation>1 objekt bytte namn. %1 tar tillbaka det.</translation>
    </message>
    <message id="NameMender.kStatusRenamed">
        <source>%1 items renamed. %2 takes it back.</source>
        <translation>%1 objekt bytte namn. %2 tar tillbaka det.</translation>
    </message>
    <message id="NameMender.kStatusDeleted0">
        <source>No folder was deleted.</source>
        <translation>Ingen mapp raderades.</translation>
    </message>
    <message id="NameMender.kStatusDeleted1">
        <source>1 empty “images” folder deleted.</source>
        <translation>1 tom ”images”-mapp raderad.</translation>
    </message>
    <message id="NameMender.kStatusDeleted">
        <source>%1 empty “images” folders deleted.</source>
        <translation>%1 tomma ”images”-mappar raderade.</translation>
    </message>
    <message id="NameMender.kStatusUndone0">
        <source>No item got its previous name back.</source>
        <translation>Inget objekt fick tillbaka sitt tidigare namn.</translation>
    </message>
    <message id="NameMender.kStatusUndone1">
        <source>1 item has its previous name back.</source>
        <translation>1 objekt har fått tillbaka sitt tidigare namn.</translation>
    </message>
    <message id="NameMender.kStatusUndone">
        <source>%1 items have their previous names back.</source>
        <translation>%1 objekt har fått tillbaka sina tidigare namn.</translation>
    </message>
    <message id="NameMender.kStatusUndoLasts">
        <source>Undo lasts while this window is open; %1 keeps it.</source>
        <translation>Ångra gäller medan fönstret är öppet; %1 sparar det.</translation>
    </message>
    <message id="NameMender.kStatusStopped">
        <source>Stopped after %1 of %2 items.</source>
        <translation>Stoppades efter %1 av %2 objekt.</translation>
    </message>
    <message id="NameMender.kStatusNotEntered1">
        <source>1 item was not looked into.</source>
        <translation>1 objekt genomsöktes inte.</translation>
    </message>
    <message id="NameMender.kStatusNotEntered">
        <source>%1 items were not looked into.</source>
        <translation>%1 objekt genomsöktes inte.</translation>
    </message>
    <message id="NameMender.kStatusNotEnteredListHeading">
        <source>Not looked into:</source>
        <translation>Genomsöktes inte:</translation>
    </message>
    <message id="NameMender.kListFolderHeading">
        <source>Folder</source>
        <translation>Mapp</translation>
    </message>
    <message id="NameMender.kShowLooksRight1">
        <source>Show 1 name that looks right already</source>
        <translation>Visa 1 namn som redan ser rätt ut</translation>
    </message>
    <message id="NameMender.kShowLooksRight">
        <source>Show %1 names that look right already</source>
        <translation>Visa %1 namn som redan ser rätt ut</translation>
    </message>
    <message id="NameMender.kFilterPlaceholder">
        <source>Filter names and folders</source>
        <translation>Filtrera namn och mappar</translation>
    </message>
    <message id="NameMender.kRenameCount0">
        <source>Nothing will be renamed.</source>
        <translation>Inget byter namn.</translation>
    </message>
    <message id="NameMender.kRenameCountOne">
        <source>1 item will be renamed.</source>
        <translation>1 objekt byter namn.</translation>
    </message>
    <message id="NameMender.kRenameCountAll">
        <source>%1 items will be renamed.</source>
        <translation>%1 objekt byter namn.</translation>
    </message>
    <message id="NameMender.kRenameCountAllButOne">
        <source>%1 of %2 items will be renamed; 1 is left as it is.</source>
        <translation>%1 av %2 objekt byter namn; 1 lämnas som det är.</translation>
    </message>
    <message id="NameMender.kRenameCount">
        <source>%1 of %2 items will be renamed; %3 are left as they are.</source>
        <translation>%1 av %2 objekt byter namn; %3 lämnas som de är.</translation>
    </message>
    <message id="NameMender.kListEmptyNothingToRepair">
        <source>Nothing in this folder needs repair.</source>
        <translation>Inget i mappen behöver rättas.</translation>
    </message>
    <message id="NameMender.kListEmptyAllLookRight">
        <source>Every name in this folder looks right already.</source>
        <translation>Alla namn i mappen ser redan rätt ut.</translation>
    </message>
    <message id="NameMender.kListEmptyNoMatch">
        <source>No name, new name or folder holds “%1”.</source>
        <translation>Inget namn, nytt namn eller mapp innehåller ”%1”.</translation>
    </message>
    <message id="NameMender.kRenameWarningFlaggedNames">
        <source>These ticked names look correct already:</source>
        <translation>Dessa markerade namn ser redan rätt ut:</translation>
    </message>
    <message id="NameMender.kRenameWarningFolderRepaired">
        <source>This folder looks repaired already; these ticked names may be right as they are:</source>
        <translation>Den här mappen ser redan rättad ut; de här markerade namnen kan vara rätt som de är:</translation>
    </message>
    <message id="NameMender.kRefusedGroup1">
        <source>1 item: %1</source>
        <translation>1 objekt: %1</translation>
    </message>
    <message id="NameMender.kRefusedGroup">
        <source>%1 items: %2</source>
        <translation>%1 objekt: %2</translation>
    </message>
    <message id="NameMender.kDeleteRemoves">
        <source>Delete removes these folders:</source>
        <translation>Radera tar bort dessa mappar:</translation>
    </message>
    <message id="NameMender.kMenuHelp">
        <source>&amp;Help</source>
        <translation>&amp;Hjälp</translation>
    </message>
    <message id="NameMender.kMenuHelpAbout">
        <source>&amp;About NameMender</source>
        <translation>&amp;Om NameMender</translation>
    </message>
    <message id="NameMender.kAboutText">
        <source>Repairs the names of files and folders garbled when an export from Lessonbay was unpacked on a Mac.

Free software under the GNU General Public License, version 3 or later. It comes with no warranty.</source>
        <translation>Rättar namn på filer och mappar som förvanskades när en export från Lessonbay packades upp på en Mac.

Fri programvara under GNU General Public License, version 3 eller senare. Ingen garanti lämnas.</translation>
    </message>
    <message id="NameMender.kStatusLineName">
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message id="Engine.kRefusedRenamedSinceScan">
        <source>It was renamed since the list was made; the name it has now is kept.</source>
        <translation>Det har bytt namn sedan listan gjordes; namnet det har nu behålls.</translation>
    </message>
    <message id="Engine.kRefusedChangedMeanwhile">
        <source>Something else took its place while it was being renamed.</source>
        <translation>Något annat tog dess plats medan det bytte namn.</translation>
    </message>
    <message id="Engine.kRefusedInUse">
        <source>It is in use by the system.</source>
        <translation>Det används av systemet.</translation>
    </message>
    <message id="Engine.kRefusedCannotPromise">
        <source>This file system cannot rename it without the risk of replacing another item.</source>
        <translation>Det här filsystemet kan inte byta namn på det utan risk att ersätta ett annat objekt.</translation>
    </message>
    <message id="Engine.kRefusedNotFoundAgain">
        <source>It could not be found again, so it keeps its name.</source>
        <translation>Det kunde inte hittas igen, så det behåller sitt namn.</translation>
    </message>
    <message id="Engine.kRefusedCrossDevice">
        <source>This file system cannot rename it where it is (an overlay's lower-layer folder).</source>
        <translation>Det här filsystemet kan inte byta namn på det där det ligger (en mapp i ett undre lager av en overlay).</translation>
    </message>
    <message id="Engine.kNotEnteredOtherFileSystem">
        <source>Another file system begins there.</source>
        <translation>Där börjar ett annat filsystem.</translation>
    </message>
    <message id="Engine.kNotEnteredNameNotText">
        <source>Its name is not text that can be read.</source>
        <translation>Namnet är inte läsbar text.</translation>
    </message>
    <message id="Engine.kNotEnteredLink">
        <source>It is a link, which is never followed.</source>
        <translation>Det är en länk, som aldrig följs.</translation>
    </message>
    <message id="Engine.kNotEnteredWentAway">
        <source>It went away during the scan.</source>
        <translation>Det försvann under genomsökningen.</translation>
    </message>
    <message id="Bundle.NSDocumentsFolderUsageDescription">
        <source>NameMender reads and renames the files in the folder you choose in Documents.</source>
        <translation>NameMender läser och byter namn på filerna i mappen du väljer i Dokument.</translation>
    </message>
    <message id="Bundle.NSDesktopFolderUsageDescription">
        <source>NameMender reads and renames the files in the folder you choose on the Desktop.</source>
        <translation>NameMender läser och byter namn på filerna i mappen du väljer på skrivbordet.</translation>
    </message>
    <message id="Bundle.NSDownloadsFolderUsageDescription">
        <source>NameMender reads and renames the files in the folder you choose in Downloads.</source>
        <translation>NameMender läser och byter namn på filerna i mappen du väljer i Hämtade filer.</translation>
    </message>
    <message id="Bundle.NSRemovableVolumesUsageDescription">
        <source>NameMender reads and renames the files in the folder you choose on a removable disk.</source>
        <translation>NameMender läser och byter namn på filerna i mappen du väljer på en flyttbar skiva.</translation>
    </message>
    <message id="Bundle.NSNetworkVolumesUsageDescription">
        <source>NameMender reads and renames the files in the folder you choose on a network volume.</source>
        <translation>NameMender läser och byter namn på filerna i mappen du väljer på en nätverksvolym.</translation>
    </message>
    <message id="Engine.kUnpackRefusedLeadsOutside">
        <source>Its path leads out of the folder (“..”).</source>
        <translation>Sökvägen leder ut ur mappen (”..”).</translation>
    </message>
    <message id="Engine.kUnpackRefusedAbsolutePath">
        <source>Its path begins at the top of a disk.</source>
        <translation>Sökvägen börjar överst på en disk.</translation>
    </message>
    <message id="Engine.kUnpackRefusedDriveLetter">
        <source>Its path begins with a Windows drive.</source>
        <translation>Sökvägen börjar med en Windows-enhet.</translation>
    </message>
    <message id="Engine.kUnpackRefusedNotText">
        <source>Its name cannot be read as text.</source>
        <translation>Namnet kan inte läsas som text.</translation>
    </message>
    <message id="Engine.kUnpackRefusedLink">
        <source>It is a link.</source>
        <translation>Det är en länk.</translation>
    </message>
    <message id="Engine.kUnpackRefusedNotFileOrFolder">
        <source>It is neither a file nor a folder.</source>
        <translation>Det är varken en fil eller en mapp.</translation>
    </message>
    <message id="Engine.kUnpackRefusedSameName">
        <source>An earlier entry has the same name.</source>
        <translation>En tidigare post har samma namn.</translation>
    </message>
    <message id="Engine.kUnpackRefusedInsideFile">
        <source>An earlier entry is a file where its folder would be.</source>
        <translation>En tidigare post är en fil där dess mapp skulle ha legat.</translation>
    </message>
    <message id="Engine.kUnpackNotReadable">
        <source>The file is not a zip, or it is damaged.</source>
        <translation>Filen är inte en zip-fil, eller så är den skadad.</translation>
    </message>
    <message id="Engine.kUnpackExpandsTooFar">
        <source>The zip would unpack to far more than it holds; nothing was unpacked.</source>
        <translation>Zip-filen skulle bli långt större uppackad än den är; inget packades upp.</translation>
    </message>
    <message id="Engine.kUnpackNotEnoughSpace">
        <source>The disk has not enough free space for the zip's contents; nothing was unpacked.</source>
        <translation>Disken har inte tillräckligt med ledigt utrymme för zip-filens innehåll; inget packades upp.</translation>
    </message>
    <message id="Engine.kUnpackCancelled">
        <source>The unpacking was cancelled; what it had unpacked is removed.</source>
        <translation>Uppackningen avbröts; det som hade packats upp är borttaget.</translation>
    </message>
    <message id="NameMender.kMenuFileOpenExport">
        <source>Open &amp;Export…</source>
        <translation>Öppna &amp;export…</translation>
    </message>
    <message id="NameMender.kOpenExportTitle">
        <source>Open Export</source>
        <translation>Öppna export</translation>
    </message>
    <message id="NameMender.kOpenExportFilter">
        <source>Zip archives (*.zip)</source>
        <translation>Zip-arkiv (*.zip)</translation>
    </message>
    <message id="NameMender.kUnpackProgress">
        <source>Unpacking “%1”…</source>
        <translation>Packar upp ”%1”…</translation>
    </message>
    <message id="NameMender.kErrorZipNotUnpacked">
        <source>The zip “%1” could not be unpacked.</source>
        <translation>Zip-filen ”%1” kunde inte packas upp.</translation>
    </message>
    <message id="NameMender.kUnpackRefusedHeading">
        <source>Some entries of “%1” were left out.</source>
        <translation>Några poster i ”%1” utelämnades.</translation>
    </message>
</context>
</TS>
