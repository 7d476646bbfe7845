<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="App.kMenuFile">
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message id="App.kMenuFileOpenFolder">
        <source>&amp;Open Folder...</source>
        <translation>Ordner &amp;öffnen...</translation>
    </message>
    <message id="App.kMenuFileClose">
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message id="App.kMenuFileQuit">
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message id="App.kMenuFileQuitShortcut">
        <source>Cmd+Q</source>
        <translation>Cmd+Q</translation>
    </message>
    <message id="App.kMenuEdit">
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message id="App.kMenuEditUndo">
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message id="App.kMenuEditCut">
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message id="App.kMenuEditCopy">
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message id="App.kMenuEditPaste">
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message id="App.kMenuEditClear">
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message id="App.kMenuEditSelectAll">
        <source>Select &amp;All</source>
        <translation>Alles aus&amp;wählen</translation>
    </message>
    <message id="App.kDialogTitle">
        <source>Select Folder</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message id="App.kDialogPromptText">
        <source>Select folder with files exported from Lessonbay.</source>
        <translation>Wählen Sie einen Ordner mit aus Lessonbay exportierten Dateien.</translation>
    </message>
    <message id="App.kDialogSelectButtonCaption">
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message id="App.kWindowTitle">
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message id="App.kWindowRenameFilesHeading">
        <source>Rename Files</source>
        <translation>Dateien umbenennen</translation>
    </message>
    <message id="App.kWindowRenameFilesListHeading">
        <source>Original	New Name</source>
        <translation>Original	Neuer Name</translation>
    </message>
    <message id="App.kWindowRenameCaption">
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message id="App.kWindowDeleteEmptyImagesFoldersHeading">
        <source>Delete Empty “images” Folders</source>
        <translation>Leere „images“-Ordner löschen</translation>
    </message>
    <message id="App.kWindowDeleteCaption">
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message id="App.kWindowEmptyImagesFolders">
        <source>0 empty “images“ folders</source>
        <translation>0 leere „images“-Ordner</translation>
    </message>
    <message id="App.kWindowEmptyImagesFolders0">
        <source>No empty “images“ folders</source>
        <translation>Keine leeren „images“-Ordner</translation>
    </message>
    <message id="App.kWindowEmptyImagesFolders1">
        <source>1 empty “images“ folder</source>
        <translation>1 leerer „images“-Ordner</translation>
    </message>
    <message id="App.kWindowRenameWarningHeading">
        <source>Rename?</source>
        <translation>Umbenennen?</translation>
    </message>
    <message id="App.kWindowRenameWarningExplanation">
        <source>It looks as if the file names are already corrected. If you rename again, the name might be wrong. Check the file list to make sure, you want to rename.</source>
        <translation>Es sieht so aus, als wären die Dateinamen bereits korrigiert. Wenn Sie erneut umbenennen, könnten die Namen falsch werden. Prüfen Sie die Dateiliste, um sicherzugehen, dass Sie umbenennen möchten.</translation>
    </message>
    <message id="App.kWindowRenameWarningCancelButtonCaption">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="App.kWindowRenameWarningRenameButtonCaption">
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message id="App.kCharactersTypicallyNeedingConversion">
        <source>æøåäöéßÆØÅÄÖÉ</source>
        <translation>æøåäöéßÆØÅÄÖÉ</translation>
    </message>
    <message id="NameMender.kScanProgress">
        <source>Scanning “%1”…
%2 items scanned</source>
        <translation>„%1“ wird durchsucht …
%2 Objekte durchsucht</translation>
    </message>
    <message id="NameMender.kErrorHeading">
        <source>Something went wrong.</source>
        <translation>Etwas ist schiefgelaufen.</translation>
    </message>
    <message id="NameMender.kErrorFolderNotOpened">
        <source>The folder “%1” could not be opened.</source>
        <translation>Der Ordner „%1“ konnte nicht geöffnet werden.</translation>
    </message>
    <message id="NameMender.kMessageOkCaption">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="Engine.kRefusedNameTaken">
        <source>Another item in its folder already has the new name.</source>
        <translation>Ein anderes Objekt im selben Ordner hat den neuen Namen bereits.</translation>
    </message>
    <message id="Engine.kRefusedNoPermission">
        <source>You do not have permission to rename it.</source>
        <translation>Sie haben keine Berechtigung, es umzubenennen.</translation>
    </message>
    <message id="Engine.kRefusedNameTooLong">
        <source>The new name would be longer than the file system allows.</source>
        <translation>Der neue Name wäre länger, als das Dateisystem erlaubt.</translation>
    </message>
    <message id="Engine.kRefusedNoLongerEmpty">
        <source>The folder is no longer empty.</source>
        <translation>Der Ordner ist nicht mehr leer.</translation>
    </message>
    <message id="Engine.kRefusedNoPermissionToDelete">
        <source>You do not have permission to delete it.</source>
        <translation>Sie haben keine Berechtigung, ihn zu löschen.</translation>
    </message>
    <message id="Engine.kUndoRefusedGone">
        <source>It is no longer there.</source>
        <translation>Es ist nicht mehr vorhanden.</translation>
    </message>
    <message id="Engine.kUndoRefusedRenamedSince">
        <source>It has been renamed again since; that name is kept.</source>
        <translation>Es wurde seitdem erneut umbenannt; dieser Name bleibt.</translation>
    </message>
    <message id="Engine.kUndoRefusedNameTaken">
        <source>Another item in its folder now has its previous name.</source>
        <translation>Ein anderes Objekt im selben Ordner hat jetzt seinen früheren Namen.</translation>
    </message>
    <message id="Engine.kUndoRefusedChangedSince">
        <source>It changed since the run, so it may be another item; its name is kept.</source>
        <translation>Es hat sich seit dem Lauf geändert und ist vielleicht ein anderes Objekt; sein Name bleibt.</translation>
    </message>
    <message id="NameMender.kRenameProgress">
        <source>Renaming the items in “%1”…
%2 of %3 done</source>
        <translation>Die Objekte in „%1“ werden umbenannt …
%2 von %3 erledigt</translation>
    </message>
    <message id="NameMender.kDeletionProgress">
        <source>Deleting the empty “images” folders in “%1”…
%2 of %3 done</source>
        <translation>Die leeren „images“-Ordner in „%1“ werden gelöscht …
%2 von %3 erledigt</translation>
    </message>
    <message id="NameMender.kUndoProgress">
        <source>Taking back the renaming in “%1”…
%2 of %3 done</source>
        <translation>Die Umbenennung in „%1“ wird zurückgenommen …
%2 von %3 erledigt</translation>
    </message>
    <message id="NameMender.kProgressCancelCaption">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="NameMender.kRenameRefusedHeading">
        <source>Not every item could be renamed.</source>
        <translation>Nicht alle Objekte konnten umbenannt werden.</translation>
    </message>
    <message id="NameMender.kDeletionRefusedHeading">
        <source>Not every empty “images” folder could be deleted.</source>
        <translation>Nicht alle leeren „images“-Ordner konnten gelöscht werden.</translation>
    </message>
    <message id="NameMender.kUndoRefusedHeading">
        <source>Not every item could get its previous name back.</source>
        <translation>Nicht alle Objekte konnten ihren früheren Namen zurückbekommen.</translation>
    </message>
    <message id="NameMender.kMoreItems">
        <source>…and %1 more, %2 in all.</source>
        <translation>… und %1 weitere, insgesamt %2.</translation>
    </message>
    <message id="NameMender.kErrorDeletionFailed">
        <source>The empty “images” folders could not all be deleted.</source>
        <translation>Die leeren „images“-Ordner konnten nicht alle gelöscht werden.</translation>
    </message>
    <message id="NameMender.kMenuFileSaveUndoReport">
        <source>Save &amp;Undo Report…</source>
        <translation>&amp;Rückgängig-Bericht sichern…</translation>
    </message>
    <message id="NameMender.kSaveUndoReportTitle">
        <source>Save Undo Report</source>
        <translation>Rückgängig-Bericht sichern</translation>
    </message>
    <message id="NameMender.kSaveUndoReportFilter">
        <source>Undo reports (*.json)</source>
        <translation>Rückgängig-Berichte (*.json)</translation>
    </message>
    <message id="NameMender.kSaveUndoReportFailed">
        <source>The undo report could not be saved.</source>
        <translation>Der Rückgängig-Bericht konnte nicht gesichert werden.</translation>
    </message>
    <message id="NameMender.kMenuFileUndoFromReport">
        <source>Undo From &amp;Report…</source>
        <translation>Aus Bericht rückgängig &amp;machen…</translation>
    </message>
    <message id="NameMender.kUndoFromReportTitle">
        <source>Undo From Report</source>
        <translation>Aus Bericht rückgängig machen</translation>
    </message>
    <message id="NameMender.kUndoReportUnreadable">
        <source>The undo report could not be read.</source>
        <translation>Der Rückgängig-Bericht konnte nicht gelesen werden.</translation>
    </message>
    <message id="NameMender.kMenuEditUndoRename">
        <source>&amp;Undo Rename</source>
        <translation>&amp;Rückgängig: Umbenennen</translation>
    </message>
    <message id="NameMender.kRowLooksCorrectAlready">
        <source>This name looks correct already. Renaming it would garble it.</source>
        <translation>Dieser Name sieht schon richtig aus. Umbenennen würde ihn verstümmeln.</translation>
    </message>
    <message id="Engine.kJudgementPartlyRepaired">
        <source>Partly repaired: %1 is right already, while %2 still needs repair. Renaming would garble the part that is right.</source>
        <translation>Teilweise repariert: %1 ist schon richtig, während %2 noch repariert werden muss. Umbenennen würde den richtigen Teil verstümmeln.</translation>
    </message>
    <message id="Engine.kJudgementSymbolForLetter">
        <source>%1 stands where a letter belongs in the new name</source>
        <translation>%1 steht im neuen Namen, wo ein Buchstabe hingehört</translation>
    </message>
    <message id="Engine.kJudgementCaseBreak">
        <source>%1 breaks the letter case of its word in the new name</source>
        <translation>%1 bricht im neuen Namen die Groß- und Kleinschreibung seines Wortes</translation>
    </message>
    <message id="Engine.kJudgementOutsideExport">
        <source>This name holds %1, which the export cannot have garbled.</source>
        <translation>Dieser Name enthält %1, das der Export nicht verstümmelt haben kann.</translation>
    </message>
    <message id="Engine.kJudgementFits">
        <source>%1 fits here; %2 does not.</source>
        <translation>%1 passt hierher, %2 nicht.</translation>
    </message>
    <message id="Engine.kJudgementUncertain">
        <source>NameMender cannot tell whether this name is garbled.</source>
        <translation>NameMender kann nicht erkennen, ob dieser Name verstümmelt ist.</translation>
    </message>
    <message id="Engine.kJudgementRawBytes">
        <source>Read as Windows-1252, this name's bytes give %1 where it does not belong: the new name would be no better.</source>
        <translation>Als Windows-1252 gelesen ergeben die Bytes dieses Namens %1, wo es nicht hingehört: Der neue Name wäre nicht besser.</translation>
    </message>
    <message id="NameMender.kErrorNotAFolder">
        <source>“%1” is not a folder.</source>
        <translation>„%1“ ist kein Ordner.</translation>
    </message>
    <message id="NameMender.kErrorNoFolderAt">
        <source>There is no folder at “%1”.</source>
        <translation>Unter „%1“ gibt es keinen Ordner.</translation>
    </message>
    <message id="NameMender.kErrorPrivacyAdvice">
        <source>If the folder is in Documents, Downloads or Desktop, or on a removable volume, allow NameMender to reach it in System Settings &gt; Privacy &amp; Security &gt; Files and Folders, then open the folder again.</source>
        <translation>Liegt der Ordner in „Dokumente“, „Downloads“ oder „Schreibtisch“ oder auf einem Wechseldatenträger, erlauben Sie NameMender den Zugriff darauf unter Systemeinstellungen &gt; Datenschutz &amp; Sicherheit &gt; Dateien und Ordner und öffnen Sie den Ordner dann erneut.</translation>
    </message>
    <message id="NameMender.kRowPartlyRepaired">
        <source>Part of this name looks repaired already. Renaming it would garble that part.</source>
        <translation>Ein Teil dieses Namens sieht schon korrigiert aus. Umbenennen würde diesen Teil verstümmeln.</translation>
    </message>
    <message id="NameMender.kRowUncertain">
        <source>This name may be right already. Look at it before you tick it.</source>
        <translation>Dieser Name ist vielleicht schon richtig. Sehen Sie ihn an, bevor Sie ihn ankreuzen.</translation>
    </message>
    <message id="NameMender.kRowNameTaken">
        <source>Another item in this folder is already called “%1”. Rename or remove one of them, then scan again.</source>
        <translation>Ein anderes Objekt in diesem Ordner heißt schon „%1“. Benennen Sie eines davon um oder entfernen Sie es, dann prüfen Sie erneut.</translation>
    </message>
    <message id="NameMender.kRowTicked">
        <source>Ticked: Rename gives it the new name.</source>
        <translation>Angekreuzt: Umbenennen gibt ihm den neuen Namen.</translation>
    </message>
    <message id="NameMender.kRowNotTicked">
        <source>Not ticked: Rename leaves it as it is.</source>
        <translation>Nicht angekreuzt: Umbenennen lässt es, wie es ist.</translation>
    </message>
    <message id="NameMender.kStatusRenamed0">
        <source>Nothing was renamed.</source>
        <translation>Nichts wurde umbenannt.</translation>
    </message>
    <message id="NameMender.kStatusRenamed1">
        <source>1 item renamed. %1 takes it back.</source>
        <translation>1 Objekt umbenannt. %1 nimmt es zurück.</translation>
    </message>
    <message id="NameMender.kStatusRenamed">
        <source>%1 items renamed. %2 takes it back.</source>
        <translation>%1 Objekte umbenannt. %2 nimmt es zurück.</translation>
    </message>
    <message id="NameMender.kStatusDeleted0">
        <source>No folder was deleted.</source>
        <translation>Kein Ordner wurde gelöscht.</translation>
    </message>
    <message id="NameMender.kStatusDeleted1">
        <source>1 empty “images” folder deleted.</source>
        <translation>1 leerer „images“-Ordner gelöscht.</translation>
    </message>
    <message id="NameMender.kStatusDeleted">
        <source>%1 empty “images” folders deleted.</source>
        <translation>%1 leere „images“-Ordner gelöscht.</translation>
    </message>
    <message id="NameMender.kStatusUndone0">
        <source>No item got its previous name back.</source>
        <translation>Kein Objekt hat seinen früheren Namen zurückbekommen.</translation>
    </message>
    <message id="NameMender.kStatusUndone1">
        <source>1 item has its previous name back.</source>
        <translation>1 Objekt hat seinen früheren Namen zurück.</translation>
    </message>
    <message id="NameMender.kStatusUndone">
        <source>%1 items have their previous names back.</source>
        <translation>%1 Objekte haben ihre früheren Namen zurück.</translation>
    </message>
    <message id="NameMender.kStatusUndoLasts">
        <source>Undo lasts while this window is open; %1 keeps it.</source>
        <translation>Rückgängig gilt, solange das Fenster offen ist; %1 bewahrt es auf.</translation>
    </message>
    <message id="NameMender.kStatusStopped">
        <source>Stopped after %1 of %2 items.</source>
        <translation>Angehalten nach %1 von %2 Objekten.</translation>
    </message>
    <message id="NameMender.kStatusNotEntered1">
        <source>1 item was not looked into.</source>
        <translation>1 Objekt wurde nicht durchsucht.</translation>
    </message>
    <message id="NameMender.kStatusNotEntered">
        <source>%1 items were not looked into.</source>
        <translation>%1 Objekte wurden nicht durchsucht.</translation>
    </message>
    <message id="NameMender.kStatusNotEnteredListHeading">
        <source>Not looked into:</source>
        <translation>Nicht durchsucht:</translation>
    </message>
    <message id="NameMender.kListFolderHeading">
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message id="NameMender.kShowLooksRight1">
        <source>Show 1 name that looks right already</source>
        <translation>1 Namen zeigen, der schon richtig aussieht</translation>
    </message>
    <message id="NameMender.kShowLooksRight">
        <source>Show %1 names that look right already</source>
        <translation>%1 Namen zeigen, die schon richtig aussehen</translation>
    </message>
    <message id="NameMender.kFilterPlaceholder">
        <source>Filter names and folders</source>
        <translation>Namen und Ordner filtern</translation>
    </message>
    <message id="NameMender.kRenameCount0">
        <source>Nothing will be renamed.</source>
        <translation>Nichts wird umbenannt.</translation>
    </message>
    <message id="NameMender.kRenameCountOne">
        <source>1 item will be renamed.</source>
        <translation>1 Objekt wird umbenannt.</translation>
    </message>
    <message id="NameMender.kRenameCountAll">
        <source>%1 items will be renamed.</source>
        <translation>%1 Objekte werden umbenannt.</translation>
    </message>
    <message id="NameMender.kRenameCountAllButOne">
        <source>%1 of %2 items will be renamed; 1 is left as it is.</source>
        <translation>%1 von %2 Objekten werden umbenannt; 1 bleibt, wie es ist.</translation>
    </message>
    <message id="NameMender.kRenameCount">
        <source>%1 of %2 items will be renamed; %3 are left as they are.</source>
        <translation>%1 von %2 Objekten werden umbenannt; %3 bleiben, wie sie sind.</translation>
    </message>
    <message id="NameMender.kListEmptyNothingToRepair">
        <source>Nothing in this folder needs repair.</source>
        <translation>In diesem Ordner muss nichts repariert werden.</translation>
    </message>
    <message id="NameMender.kListEmptyAllLookRight">
        <source>Every name in this folder looks right already.</source>
        <translation>Alle Namen in diesem Ordner sehen schon richtig aus.</translation>
    </message>
    <message id="NameMender.kListEmptyNoMatch">
        <source>No name, new name or folder holds “%1”.</source>
        <translation>Kein Name, neuer Name oder Ordner enthält „%1“.</translation>
    </message>
    <message id="NameMender.kRenameWarningFlaggedNames">
        <source>These ticked names look correct already:</source>
        <translation>Diese angekreuzten Namen sehen schon richtig aus:</translation>
    </message>
    <message id="NameMender.kRenameWarningFolderRepaired">
        <source>This folder looks repaired already; these ticked names may be right as they are:</source>
        <translation>Dieser Ordner sieht schon repariert aus; diese angehakten Namen können richtig sein, wie sie sind:</translation>
    </message>
    <message id="NameMender.kRefusedGroup1">
        <source>1 item: %1</source>
        <translation>1 Objekt: %1</translation>
    </message>
    <message id="NameMender.kRefusedGroup">
        <source>%1 items: %2</source>
        <translation>%1 Objekte: %2</translation>
    </message>
    <message id="NameMender.kDeleteRemoves">
        <source>Delete removes these folders:</source>
        <translation>Löschen entfernt diese Ordner:</translation>
    </message>
    <message id="NameMender.kMenuHelp">
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message id="NameMender.kMenuHelpAbout">
        <source>&amp;About NameMender</source>
        <translation>Ü&amp;ber NameMender</translation>
    </message>
    <message id="NameMender.kAboutText">
        <source>Repairs the names of files and folders garbled when an export from Lessonbay was unpacked on a Mac.

Free software under the GNU General Public License, version 3 or later. It comes with no warranty.</source>
        <translation>Repariert die Namen von Dateien und Ordnern, die beim Entpacken eines Lessonbay-Exports auf einem Mac verstümmelt wurden.

Freie Software unter der GNU General Public License, Version 3 oder später. Ohne jede Gewährleistung.</translation>
    </message>
    <message id="NameMender.kStatusLineName">
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message id="Engine.kRefusedRenamedSinceScan">
        <source>It was renamed since the list was made; the name it has now is kept.</source>
        <translation>Es wurde umbenannt, seit die Liste erstellt wurde; sein jetziger Name bleibt.</translation>
    </message>
    <message id="Engine.kRefusedChangedMeanwhile">
        <source>Something else took its place while it was being renamed.</source>
        <translation>Etwas anderes nahm seinen Platz ein, während es umbenannt wurde.</translation>
    </message>
    <message id="Engine.kRefusedInUse">
        <source>It is in use by the system.</source>
        <translation>Es wird vom System verwendet.</translation>
    </message>
    <message id="Engine.kRefusedCannotPromise">
        <source>This file system cannot rename it without the risk of replacing another item.</source>
        <translation>Dieses Dateisystem kann es nicht umbenennen, ohne Gefahr, ein anderes Objekt zu ersetzen.</translation>
    </message>
    <message id="Engine.kRefusedNotFoundAgain">
        <source>It could not be found again, so it keeps its name.</source>
        <translation>Es konnte nicht wiedergefunden werden und behält daher seinen Namen.</translation>
    </message>
    <message id="Engine.kRefusedCrossDevice">
        <source>This file system cannot rename it where it is (an overlay's lower-layer folder).</source>
        <translation>Dieses Dateisystem kann es nicht dort umbenennen, wo es liegt (ein Ordner der unteren Schicht eines Overlays).</translation>
    </message>
    <message id="Engine.kNotEnteredOtherFileSystem">
        <source>Another file system begins there.</source>
        <translation>Dort beginnt ein anderes Dateisystem.</translation>
    </message>
    <message id="Engine.kNotEnteredNameNotText">
        <source>Its name is not text that can be read.</source>
        <translation>Sein Name ist kein lesbarer Text.</translation>
    </message>
    <message id="Engine.kNotEnteredLink">
        <source>It is a link, which is never followed.</source>
        <translation>Es ist ein Verweis, dem nie gefolgt wird.</translation>
    </message>
    <message id="Engine.kNotEnteredWentAway">
        <source>It went away during the scan.</source>
        <translation>Es ist während des Durchsuchens verschwunden.</translation>
    </message>
    <message id="Bundle.NSDocumentsFolderUsageDescription">
        <source>NameMender reads and renames the files in the folder you choose in Documents.</source>
        <translation>NameMender liest die Dateien in dem Ordner, den Sie in „Dokumente“ wählen, und benennt sie um.</translation>
    </message>
    <message id="Bundle.NSDesktopFolderUsageDescription">
        <source>NameMender reads and renames the files in the folder you choose on the Desktop.</source>
        <translation>NameMender liest die Dateien in dem Ordner, den Sie auf dem Schreibtisch wählen, und benennt sie um.</translation>
    </message>
    <message id="Bundle.NSDownloadsFolderUsageDescription">
        <source>NameMender reads and renames the files in the folder you choose in Downloads.</source>
        <translation>NameMender liest die Dateien in dem Ordner, den Sie in „Downloads“ wählen, und benennt sie um.</translation>
    </message>
    <message id="Bundle.NSRemovableVolumesUsageDescription">
        <source>NameMender reads and renames the files in the folder you choose on a removable disk.</source>
        <translation>NameMender liest die Dateien in dem Ordner, den Sie auf einem Wechseldatenträger wählen, und benennt sie um.</translation>
    </message>
    <message id="Bundle.NSNetworkVolumesUsageDescription">
        <source>NameMender reads and renames the files in the folder you choose on a network volume.</source>
        <translation>NameMender liest die Dateien in dem Ordner, den Sie auf einem Netzwerkvolume wählen, und benennt sie um.</translation>
    </message>
    <message id="Engine.kUnpackRefusedLeadsOutside">
        <source>Its path leads out of the folder (“..”).</source>
        <translation>Der Pfad führt aus dem Ordner hinaus („..“).</translation>
    </message>
    <message id="Engine.kUnpackRefusedAbsolutePath">
        <source>Its path begins at the top of a disk.</source>
        <translation>Der Pfad beginnt ganz oben auf einem Laufwerk.</translation>
    </message>
    <message id="Engine.kUnpackRefusedDriveLetter">
        <source>Its path begins with a Windows drive.</source>
        <translation>Der Pfad beginnt mit einem Windows-Laufwerk.</translation>
    </message>
    <message id="Engine.kUnpackRefusedNotText">
        <source>Its name cannot be read as text.</source>
        <translation>Der Name lässt sich nicht als Text lesen.</translation>
    </message>
    <message id="Engine.kUnpackRefusedLink">
        <source>It is a link.</source>
        <translation>Es ist ein Verweis.</translation>
    </message>
    <message id="Engine.kUnpackRefusedNotFileOrFolder">
        <source>It is neither a file nor a folder.</source>
        <translation>Es ist weder eine Datei noch ein Ordner.</translation>
    </message>
    <message id="Engine.kUnpackRefusedSameName">
        <source>An earlier entry has the same name.</source>
        <translation>Ein früherer Eintrag hat denselben Namen.</translation>
    </message>
    <message id="Engine.kUnpackRefusedInsideFile">
        <source>An earlier entry is a file where its folder would be.</source>
        <translation>Ein früherer Eintrag ist eine Datei, wo sein Ordner stehen müsste.</translation>
    </message>
    <message id="Engine.kUnpackNotReadable">
        <source>The file is not a zip, or it is damaged.</source>
        <translation>Die Datei ist kein Zip-Archiv, oder sie ist beschädigt.</translation>
    </message>
    <message id="Engine.kUnpackExpandsTooFar">
        <source>The zip would unpack to far more than it holds; nothing was unpacked.</source>
        <translation>Das Zip-Archiv würde entpackt weit mehr Platz einnehmen, als es enthält; nichts wurde entpackt.</translation>
    </message>
    <message id="Engine.kUnpackNotEnoughSpace">
        <source>The disk has not enough free space for the zip's contents; nothing was unpacked.</source>
        <translation>Auf dem Laufwerk ist nicht genug Platz für den Inhalt des Zip-Archivs; nichts wurde entpackt.</translation>
    </message>
    <message id="Engine.kUnpackCancelled">
        <source>The unpacking was cancelled; what it had unpacked is removed.</source>
        <translation>Das Entpacken wurde abgebrochen; das bereits Entpackte wurde entfernt.</translation>
    </message>
    <message id="NameMender.kMenuFileOpenExport">
        <source>Open &amp;Export…</source>
        <translation>&amp;Export öffnen…</translation>
    </message>
    <message id="NameMender.kOpenExportTitle">
        <source>Open Export</source>
        <translation>Export öffnen</translation>
    </message>
    <message id="NameMender.kOpenExportFilter">
        <source>Zip archives (*.zip)</source>
        <translation>Zip-Archive (*.zip)</translation>
    </message>
    <message id="NameMender.kUnpackProgress">
        <source>Unpacking “%1”…</source>
        <translation>„%1“ wird entpackt…</translation>
    </message>
    <message id="NameMender.kErrorZipNotUnpacked">
        <source>The zip “%1” could not be unpacked.</source>
        <translation>Das Zip-Archiv „%1“ konnte nicht entpackt werden.</translation>
    </message>
    <message id="NameMender.kUnpackRefusedHeading">
        <source>Some entries of “%1” were left out.</source>
        <translation>Einige Einträge von „%1“ wurden ausgelassen.</translation>
    </message>
</context>
</TS>
