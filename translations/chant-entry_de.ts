<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ChantProperties</name>
    <message>
        <source>Manuscript (siglum)</source>
        <translation>Handschrift (Sigel)</translation>
    </message>
    <message>
        <source>Folio or page</source>
        <translation>Folio oder Seite</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Cantus ID</source>
        <translation>Cantus-ID</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Gattung</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Offizium</translation>
    </message>
    <message>
        <source>Feast</source>
        <translation>Fest</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Differentia</source>
        <translation>Differentia</translation>
    </message>
    <message>
        <source>Finalis</source>
        <translation>Finalis</translation>
    </message>
    <message>
        <source>Transcriber</source>
        <translation>Übertragen von</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Anmerkungen</translation>
    </message>
</context>
<context>
    <name>CommandTable</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Chant</source>
        <translation>&amp;Gesang</translation>
    </message>
    <message>
        <source>&amp;Syllable</source>
        <translation>&amp;Silbe</translation>
    </message>
    <message>
        <source>&amp;Neume</source>
        <translation>&amp;Neume</translation>
    </message>
    <message>
        <source>&amp;Note</source>
        <translation>N&amp;ote</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Speichern...</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;PrintNeumes</source>
        <translation>&amp;Neumen drucken</translation>
    </message>
    <message>
        <source>Print&amp;Notes</source>
        <translation>N&amp;oten drucken</translation>
    </message>
    <message>
        <source>P&amp;rint Setup</source>
        <translation>Drucker ein&amp;richten</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Entry line</source>
        <translation>&amp;Eingabezeile</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Finden...</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Insert before</source>
        <translation>&amp;Davor einfügen</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>Ü&amp;berlappend</translation>
    </message>
    <message>
        <source>Cl&amp;ose Window</source>
        <translation>Fenster &amp;schließen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Ne&amp;w</source>
        <translation>Neue Samm&amp;lung</translation>
    </message>
    <message>
        <source>Select &amp;Last</source>
        <translation>Letzte aus&amp;wählen</translation>
    </message>
</context>
<context>
    <name>UndoStep</name>
    <message>
        <source>Show place</source>
        <translation>Stelle zeigen</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Copy neumes</source>
        <translation>Neumen kopieren</translation>
    </message>
    <message>
        <source>Import GABC</source>
        <translation>GABC importieren</translation>
    </message>
    <message>
        <source>Import MEI</source>
        <translation>MEI importieren</translation>
    </message>
    <message>
        <source>Find chant</source>
        <translation>Gesang finden</translation>
    </message>
    <message>
        <source>Add chant</source>
        <translation>Gesang hinzufügen</translation>
    </message>
    <message>
        <source>Delete chant</source>
        <translation>Gesang löschen</translation>
    </message>
    <message>
        <source>Add syllable</source>
        <translation>Silbe hinzufügen</translation>
    </message>
    <message>
        <source>Insert syllable</source>
        <translation>Silbe einfügen</translation>
    </message>
    <message>
        <source>Delete syllable</source>
        <translation>Silbe löschen</translation>
    </message>
    <message>
        <source>Add neume</source>
        <translation>Neume hinzufügen</translation>
    </message>
    <message>
        <source>Insert neume</source>
        <translation>Neume einfügen</translation>
    </message>
    <message>
        <source>Delete neume</source>
        <translation>Neume löschen</translation>
    </message>
    <message>
        <source>Add note</source>
        <translation>Note hinzufügen</translation>
    </message>
    <message>
        <source>Insert note</source>
        <translation>Note einfügen</translation>
    </message>
    <message>
        <source>Delete note</source>
        <translation>Note löschen</translation>
    </message>
    <message>
        <source>First chant</source>
        <translation>Erster Gesang</translation>
    </message>
    <message>
        <source>Previous chant</source>
        <translation>Vorheriger Gesang</translation>
    </message>
    <message>
        <source>Next chant</source>
        <translation>Nächster Gesang</translation>
    </message>
    <message>
        <source>Last chant</source>
        <translation>Letzter Gesang</translation>
    </message>
    <message>
        <source>First syllables</source>
        <translation>Erste Silben</translation>
    </message>
    <message>
        <source>Last syllables</source>
        <translation>Letzte Silben</translation>
    </message>
    <message>
        <source>Syllables back</source>
        <translation>Silben zurück</translation>
    </message>
    <message>
        <source>Syllables forward</source>
        <translation>Silben vor</translation>
    </message>
    <message>
        <source>Fast backward</source>
        <translation>Schnell zurück</translation>
    </message>
    <message>
        <source>Fast forward</source>
        <translation>Schnell vor</translation>
    </message>
    <message>
        <source>Neumes back</source>
        <translation>Neumen zurück</translation>
    </message>
    <message>
        <source>Neumes forward</source>
        <translation>Neumen vor</translation>
    </message>
    <message>
        <source>Notes back</source>
        <translation>Noten zurück</translation>
    </message>
    <message>
        <source>Notes forward</source>
        <translation>Noten vor</translation>
    </message>
    <message>
        <source>Full name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Short name</source>
        <translation>Kurzname</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Neume type</source>
        <translation>Neumentyp</translation>
    </message>
    <message>
        <source>Relative position</source>
        <translation>Relative Lage</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Select syllable</source>
        <translation>Silbe wählen</translation>
    </message>
    <message>
        <source>Select neume</source>
        <translation>Neume wählen</translation>
    </message>
    <message>
        <source>Select note</source>
        <translation>Note wählen</translation>
    </message>
    <message>
        <source>Verse</source>
        <translation>Vers</translation>
    </message>
    <message>
        <source>Phrase</source>
        <translation>Phrase</translation>
    </message>
    <message>
        <source>Liquescent</source>
        <translation>Liqueszenz</translation>
    </message>
    <message>
        <source>Quilisma</source>
        <translation>Quilisma</translation>
    </message>
    <message>
        <source>Palette neume</source>
        <translation>Neume aus der Palette</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Tonbuchstabe</translation>
    </message>
    <message>
        <source>Link zone</source>
        <translation>Zone verknüpfen</translation>
    </message>
    <message>
        <source>Move zone</source>
        <translation>Zone verschieben</translation>
    </message>
    <message>
        <source>Remove zone</source>
        <translation>Zone entfernen</translation>
    </message>
    <message>
        <source>Remove page</source>
        <translation>Seite entfernen</translation>
    </message>
    <message>
        <source>Add page</source>
        <translation>Seite hinzufügen</translation>
    </message>
    <message>
        <source>Add pages</source>
        <translation>Seiten hinzufügen</translation>
    </message>
    <message>
        <source>Accept proposed letters</source>
        <translation>Vorgeschlagene Tonbuchstaben übernehmen</translation>
    </message>
    <message>
        <source>Chant properties</source>
        <translation>Eigenschaften des Gesangs</translation>
    </message>
</context>
<context>
    <name>chant::AcceptProposals</name>
    <message>
        <source>The chant of the proposals is gone</source>
        <translation>Der Gesang der Vorschläge ist nicht mehr da</translation>
    </message>
    <message>
        <source>No proposed letters to accept</source>
        <translation>Keine vorgeschlagenen Tonbuchstaben anzunehmen</translation>
    </message>
</context>
<context>
    <name>chant::AnalysisWindows</name>
    <message>
        <source>Check &amp;Letters</source>
        <translation>Ton&amp;buchstaben prüfen</translation>
    </message>
    <message>
        <source>&amp;Search...</source>
        <translation>&amp;Suchen...</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>S&amp;tatistik</translation>
    </message>
</context>
<context>
    <name>chant::AppPaths</name>
    <message>
        <source>no documents folder for the log</source>
        <translation>kein Dokumentenordner für das Protokoll</translation>
    </message>
    <message>
        <source>%1: the folder cannot be made</source>
        <translation>%1: Der Ordner kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>chant::CantusCsv</name>
    <message>
        <source>1 cell that a spreadsheet would take for a formula is written with an apostrophe before it</source>
        <translation>1 Zelle, die eine Tabellenkalkulation für eine Formel hielte, wird mit einem Apostroph davor geschrieben</translation>
    </message>
    <message>
        <source>%1 cells that a spreadsheet would take for a formula are written with an apostrophe before them</source>
        <translation>%1 Zellen, die eine Tabellenkalkulation für Formeln hielte, werden mit einem Apostroph davor geschrieben</translation>
    </message>
</context>
<context>
    <name>chant::Catalogue</name>
    <message>
        <source>No neume catalogue: %1; no other catalogue file was chosen.</source>
        <translation>Kein Neumenkatalog: %1; es wurde keine andere Katalogdatei gewählt.</translation>
    </message>
    <message>
        <source>No neume catalogue: %1</source>
        <translation>Kein Neumenkatalog: %1</translation>
    </message>
    <message>
        <source>a space</source>
        <translation>ein Leerzeichen</translation>
    </message>
    <message>
        <source>type %1 &quot;%2&quot;</source>
        <translation>Typ %1 „%2“</translation>
    </message>
    <message>
        <source>expected a digit for note %1 of the pattern of detail &quot;%2&quot; (at character %3), found %4</source>
        <translation>erwartet eine Ziffer für Note %1 im Muster des Details „%2“ (bei Zeichen %3), gefunden %4</translation>
    </message>
</context>
<context>
    <name>chant::ChantDisplayWindow</name>
    <message>
        <source>(neumes)</source>
        <translation>(Neumen)</translation>
    </message>
    <message>
        <source>(notes)</source>
        <translation>(Noten)</translation>
    </message>
</context>
<context>
    <name>chant::ChantFile</name>
    <message>
        <source>the file holds %1 chants; with the %2 chants already loaded that would be more than %3</source>
        <translation>die Datei enthält %1 Gesänge; mit den %2 bereits geladenen wären das mehr als %3</translation>
    </message>
    <message>
        <source>expected the end of the file after its %1 chants</source>
        <translation>erwartet das Ende der Datei nach ihren %1 Gesängen</translation>
    </message>
    <message>
        <source>chant %1</source>
        <translation>Gesang %1</translation>
    </message>
    <message>
        <source>syllable %1</source>
        <translation>Silbe %1</translation>
    </message>
    <message>
        <source>neume %1</source>
        <translation>Neume %1</translation>
    </message>
    <message>
        <source>note %1</source>
        <translation>Note %1</translation>
    </message>
    <message>
        <source>Bad neume name</source>
        <translation>Ungültiger Neumenname</translation>
    </message>
    <message>
        <source>Bad details</source>
        <translation>Ungültige Details</translation>
    </message>
    <message>
        <source>Bad relpos</source>
        <translation>Ungültige relative Lage</translation>
    </message>
    <message>
        <source>Bad long</source>
        <translation>Ungültige Länge</translation>
    </message>
</context>
<context>
    <name>chant::ChantLayout</name>
    <message>
        <source>Chant fullname: %1</source>
        <translation>Name des Gesangs: %1</translation>
    </message>
</context>
<context>
    <name>chant::ChantList</name>
    <message>
        <source>Can&apos;t find it</source>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>No chant to delete</source>
        <translation>Kein Gesang zum Löschen</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Sind Sie sicher?</translation>
    </message>
    <message>
        <source>Enter the short name of the chant, or a part of its short or full name</source>
        <translation>Kurzname des Gesangs, oder ein Teil seines Kurz- oder vollen Namens</translation>
    </message>
    <message>
        <source>%1 chants match &quot;%2&quot;:</source>
        <translation>%1 Gesänge passen zu „%2“:</translation>
    </message>
</context>
<context>
    <name>chant::ChantOutput</name>
    <message>
        <source>No chant to display</source>
        <translation>Kein Gesang zum Anzeigen</translation>
    </message>
    <message>
        <source>The printer could not be started; nothing was printed.</source>
        <translation>Der Drucker konnte nicht gestartet werden; es wurde nichts gedruckt.</translation>
    </message>
</context>
<context>
    <name>chant::ChantPropertiesDialog</name>
    <message>
        <source>Chant Properties</source>
        <translation>Eigenschaften des Gesangs</translation>
    </message>
    <message>
        <source>Type the folio or page, or choose the label of a page of the facsimile</source>
        <translation>Folio oder Seite eingeben oder die Bezeichnung einer Seite des Faksimiles wählen</translation>
    </message>
    <message>
        <source>Further &amp;pairs (from imported files, or your own):</source>
        <translation>Weitere &amp;Paare (aus importierten Dateien oder eigene):</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Schlüssel</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>&amp;Add Pair</source>
        <translation>Paar &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove Pair</source>
        <translation>Paar &amp;entfernen</translation>
    </message>
    <message>
        <source>Chant Properties: %1</source>
        <translation>Eigenschaften des Gesangs: %1</translation>
    </message>
</context>
<context>
    <name>chant::ChantPropertiesMenu</name>
    <message>
        <source>Propert&amp;ies...</source>
        <translation>&amp;Eigenschaften...</translation>
    </message>
    <message>
        <source>There is no chant to describe: add one or open a chant file first.</source>
        <translation>Es gibt keinen Gesang zu beschreiben: Fügen Sie zuerst einen hinzu oder öffnen Sie eine Gesangsdatei.</translation>
    </message>
</context>
<context>
    <name>chant::CopyNeumes</name>
    <message>
        <source>No neumes highlighted</source>
        <translation>Keine Neumen markiert</translation>
    </message>
    <message>
        <source>Use the Display button, then select the neumes</source>
        <translation>Erst mit „Neumen anzeigen“ den Gesang zeigen, dann die Neumen markieren</translation>
    </message>
</context>
<context>
    <name>chant::DataEntryWindow</name>
    <message>
        <source>Full Name of Chant</source>
        <translation>Name des Gesangs</translation>
    </message>
    <message>
        <source>Short Name</source>
        <translation>Kurzname</translation>
    </message>
    <message>
        <source>Display Neumes</source>
        <translation>Neumen anzeigen</translation>
    </message>
    <message>
        <source>Display Notes</source>
        <translation>Noten anzeigen</translation>
    </message>
    <message>
        <source>Enter Notes</source>
        <translation>Noten eingeben</translation>
    </message>
    <message>
        <source>Syllable</source>
        <translation>Silbe</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Erste</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Letzte</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vor</translation>
    </message>
    <message>
        <source>Fast backward</source>
        <translation>Schnell zurück</translation>
    </message>
    <message>
        <source>Fast forward</source>
        <translation>Schnell vor</translation>
    </message>
    <message>
        <source>Neumes</source>
        <translation>Neumen</translation>
    </message>
    <message>
        <source>Copy neumes</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Liquescent</source>
        <translation>Liqueszent</translation>
    </message>
    <message>
        <source>Quilisma</source>
        <translation>Quilisma</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Data entry</source>
        <translation>Dateneingabe</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederherstellen: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Entry line</source>
        <translation>Eingabezeile</translation>
    </message>
    <message>
        <source>One syllable a line: [|| or |] text, then its neumes: name or NABC glyph, &gt; liquescent, * quilisma, - episema, .detail, :letters. Enter makes the syllable; Up and Down recall earlier lines.</source>
        <translation>Eine Silbe je Zeile: [|| oder |] Text, dann ihre Neumen: Name oder NABC-Glyphe, &gt; liqueszent, * Quilisma, - Episem, .Detail, :Tonbuchstaben. Die Eingabetaste legt die Silbe an; Pfeil auf und ab holen frühere Zeilen zurück.</translation>
    </message>
    <message>
        <source>%1 - NABC glyphs are not known, type names are</source>
        <translation>%1 - NABC-Glyphen sind nicht bekannt, wohl aber Typnamen</translation>
    </message>
    <message>
        <source>No chant to enter into: Chant &gt; Add makes one</source>
        <translation>Kein Gesang für die Eingabe: Gesang &gt; Hinzufügen legt einen an</translation>
    </message>
    <message>
        <source>The chant holds 32767 syllables, the most it can</source>
        <translation>Der Gesang hat 32767 Silben, mehr kann er nicht aufnehmen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
</context>
<context>
    <name>chant::DisagreementModel</name>
    <message>
        <source>%1 then %2</source>
        <translation>%1, dann %2</translation>
    </message>
    <message>
        <source>Chant</source>
        <translation>Gesang</translation>
    </message>
    <message>
        <source>Syllable</source>
        <translation>Silbe</translation>
    </message>
    <message>
        <source>Neume</source>
        <translation>Neume</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Tonbuchstaben</translation>
    </message>
</context>
<context>
    <name>chant::EnterNotes</name>
    <message>
        <source>No chant to display</source>
        <translation>Kein Gesang zum Anzeigen</translation>
    </message>
    <message>
        <source>No neumes to enter notes for</source>
        <translation>Keine Neumen, für die Noten eingegeben werden können</translation>
    </message>
</context>
<context>
    <name>chant::EntryLine</name>
    <message>
        <source> or </source>
        <translation> oder </translation>
    </message>
    <message>
        <source>Type a syllable: its text, then its neumes</source>
        <translation>Eine Silbe eingeben: ihren Text, dann ihre Neumen</translation>
    </message>
    <message>
        <source>At most two bars: || begins a verse, | a phrase</source>
        <translation>Höchstens zwei Striche: || beginnt einen Vers, | eine Phrase</translation>
    </message>
    <message>
        <source>A syllable holds at most 32767 neumes</source>
        <translation>Eine Silbe hat höchstens 32767 Neumen</translation>
    </message>
    <message>
        <source>A space goes between the text and the first neume</source>
        <translation>Zwischen den Text und die erste Neume gehört ein Leerzeichen</translation>
    </message>
    <message>
        <source>The quoted text has no closing &quot;</source>
        <translation>Dem Text in Anführungszeichen fehlt das schließende &quot;</translation>
    </message>
    <message>
        <source>A neume&apos;s name or NABC glyph comes before &apos;:&apos;</source>
        <translation>Vor &apos;:&apos; steht der Name oder die NABC-Glyphe einer Neume</translation>
    </message>
    <message>
        <source>A neume begins with its name or NABC glyph</source>
        <translation>Eine Neume beginnt mit ihrem Namen oder ihrer NABC-Glyphe</translation>
    </message>
    <message>
        <source>No neume type or NABC glyph &quot;%1&quot;</source>
        <translation>Kein Neumentyp und keine NABC-Glyphe „%1“</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could be %2</source>
        <translation>„%1“ könnte %2 sein</translation>
    </message>
    <message>
        <source>A neume holds one detail</source>
        <translation>Eine Neume hat ein Detail</translation>
    </message>
    <message>
        <source>A detail&apos;s name follows &apos;.&apos;</source>
        <translation>Nach &apos;.&apos; folgt der Name eines Details</translation>
    </message>
    <message>
        <source>%1 has no detail &quot;%2&quot; (%3)</source>
        <translation>%1 hat kein Detail „%2“ (%3)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no mark: &gt; or ~ liquescent, * quilisma, - episema, .c .t .ep .long or .NAME a detail</source>
        <translation>&apos;%1&apos; ist kein Zeichen: &gt; oder ~ liqueszent, * Quilisma, - Episem, .c .t .ep .long oder .NAME ein Detail</translation>
    </message>
    <message>
        <source>Letters a to p follow &apos;:&apos; (j or ? for a note without a pitch)</source>
        <translation>Nach &apos;:&apos; folgen Buchstaben a bis p (j oder ? für eine Note ohne Tonhöhe)</translation>
    </message>
    <message>
        <source>Letters are a to p (j or ? for a note without a pitch)</source>
        <translation>Buchstaben sind a bis p (j oder ? für eine Note ohne Tonhöhe)</translation>
    </message>
    <message>
        <source>A neume has one &apos;:&apos; before its letters; a second neume needs a space before it</source>
        <translation>Eine Neume hat ein &apos;:&apos; vor ihren Buchstaben; vor einer zweiten Neume steht ein Leerzeichen</translation>
    </message>
</context>
<context>
    <name>chant::FacsimileFile</name>
    <message>
        <source>a text in quotes does not end</source>
        <translation>ein Text in Anführungszeichen endet nicht</translation>
    </message>
    <message>
        <source>is not UTF-8 text</source>
        <translation>ist kein UTF-8-Text</translation>
    </message>
    <message>
        <source>the line is longer than %1 characters</source>
        <translation>die Zeile ist länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>expected &quot;%1&quot;, found &quot;%2&quot;</source>
        <translation>erwartet „%1“, gefunden „%2“</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>ist leer</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 muss eine ganze Zahl von %2 bis %3 sein, nicht „%4“</translation>
    </message>
    <message>
        <source>expected &quot;chant NUMBER&quot;</source>
        <translation>erwartet „chant NUMMER“</translation>
    </message>
    <message>
        <source>chant %1 was given before</source>
        <translation>Gesang %1 wurde schon zuvor angegeben</translation>
    </message>
    <message>
        <source>the chant file has no chant %1: its facsimile is left out</source>
        <translation>die Gesangsdatei hat keinen Gesang %1: sein Faksimile wird ausgelassen</translation>
    </message>
    <message>
        <source>expected &quot;chant NUMBER&quot; before &quot;%1&quot;</source>
        <translation>erwartet „chant NUMMER“ vor „%1“</translation>
    </message>
    <message>
        <source>expected manifest &quot;URL&quot;</source>
        <translation>erwartet manifest „URL“</translation>
    </message>
    <message>
        <source>a chant has more than %1 pages</source>
        <translation>ein Gesang hat mehr als %1 Seiten</translation>
    </message>
    <message>
        <source>the image &quot;%1&quot; is missing; its page and zones are kept</source>
        <translation>das Bild „%1“ fehlt; seine Seite und Zonen bleiben erhalten</translation>
    </message>
    <message>
        <source>expected &quot;zone PAGE X Y WIDTH HEIGHT syllable S&quot; or &quot;... neume S N&quot;</source>
        <translation>erwartet „zone SEITE X Y BREITE HÖHE syllable S“ oder „... neume S N“</translation>
    </message>
    <message>
        <source>the zone is on page %1, but the chant has %2 pages before it</source>
        <translation>die Zone liegt auf Seite %1, aber der Gesang hat davor nur %2 Seiten</translation>
    </message>
    <message>
        <source>unknown line &quot;%1&quot;</source>
        <translation>unbekannte Zeile „%1“</translation>
    </message>
    <message>
        <source>chant %1 has no syllable %2: the zone is left out</source>
        <translation>Gesang %1 hat keine Silbe %2: die Zone wird ausgelassen</translation>
    </message>
    <message>
        <source>syllable %1 of chant %2 has no neume %3: the zone is left out</source>
        <translation>Silbe %1 von Gesang %2 hat keine Neume %3: die Zone wird ausgelassen</translation>
    </message>
    <message>
        <source>a text is longer than %1 characters</source>
        <translation>ein Text ist länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>chant %1: a facsimile file holds the pages of the first %2 chants only</source>
        <translation>Gesang %1: eine Faksimiledatei enthält nur die Seiten der ersten %2 Gesänge</translation>
    </message>
    <message>
        <source>chant %1: more than %2 pages</source>
        <translation>Gesang %1: mehr als %2 Seiten</translation>
    </message>
    <message>
        <source>chant %1: the manifest&apos;s address is longer than %2 characters</source>
        <translation>Gesang %1: die Adresse des Manifests ist länger als %2 Zeichen</translation>
    </message>
    <message>
        <source>chant %1, page %2</source>
        <translation>Gesang %1, Seite %2</translation>
    </message>
    <message>
        <source>%1: the page has no image</source>
        <translation>%1: die Seite hat kein Bild</translation>
    </message>
    <message>
        <source>%1: the image&apos;s location is longer than %2 characters</source>
        <translation>%1: der Ort des Bildes ist länger als %2 Zeichen</translation>
    </message>
    <message>
        <source>%1: the label is longer than %2 characters</source>
        <translation>%1: die Bezeichnung ist länger als %2 Zeichen</translation>
    </message>
    <message>
        <source>%1: the size %2 × %3 is beyond %4 pixels</source>
        <translation>%1: die Größe %2 × %3 geht über %4 Pixel hinaus</translation>
    </message>
    <message>
        <source>chant %1, syllable %2</source>
        <translation>Gesang %1, Silbe %2</translation>
    </message>
    <message>
        <source>chant %1, neume %3 of syllable %2</source>
        <translation>Gesang %1, Neume %3 von Silbe %2</translation>
    </message>
    <message>
        <source>%1: the zone is on page %2, which the chant does not have</source>
        <translation>%1: die Zone liegt auf Seite %2, die der Gesang nicht hat</translation>
    </message>
    <message>
        <source>%1: the zone lies beyond %2 pixels</source>
        <translation>%1: die Zone liegt jenseits von %2 Pixeln</translation>
    </message>
    <message>
        <source>the facsimile file would be larger than %1 MB (chant %2)</source>
        <translation>die Faksimiledatei wäre größer als %1 MB (Gesang %2)</translation>
    </message>
    <message>
        <source>the image &quot;%1&quot; is not a file (a folder, a device or a pipe); its page and zones are kept</source>
        <translation>das Bild „%1“ ist keine Datei (ein Ordner, ein Gerät oder eine Pipe); seine Seite und Zonen bleiben erhalten</translation>
    </message>
</context>
<context>
    <name>chant::FacsimileWindow</name>
    <message>
        <source>Page images (*.png *.jpg *.jpeg *.tif *.tiff);;Any files (*)</source>
        <translation>Seitenbilder (*.png *.jpg *.jpeg *.tif *.tiff);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Facsimile</source>
        <translation>Faksimile</translation>
    </message>
    <message>
        <source>Add Images...</source>
        <translation>Bilder hinzufügen...</translation>
    </message>
    <message>
        <source>Adds page images (PNG, JPEG, TIFF)</source>
        <translation>Fügt Seitenbilder hinzu (PNG, JPEG, TIFF)</translation>
    </message>
    <message>
        <source>Add IIIF Manifest...</source>
        <translation>IIIF-Manifest hinzufügen...</translation>
    </message>
    <message>
        <source>Adds the pages of a IIIF manifest, from a file or a URL</source>
        <translation>Fügt die Seiten eines IIIF-Manifests hinzu, aus einer Datei oder von einer URL</translation>
    </message>
    <message>
        <source>Remove Page</source>
        <translation>Seite entfernen</translation>
    </message>
    <message>
        <source>Removes the page shown with its zones</source>
        <translation>Entfernt die gezeigte Seite mit ihren Zonen</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom in (+, Ctrl+wheel)</source>
        <translation>Vergrößern (+, Strg+Mausrad)</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Zoom out (-, Ctrl+wheel)</source>
        <translation>Verkleinern (-, Strg+Mausrad)</translation>
    </message>
    <message>
        <source>Fit Width</source>
        <translation>Seitenbreite</translation>
    </message>
    <message>
        <source>The page&apos;s width fills the window</source>
        <translation>Die Breite der Seite füllt das Fenster</translation>
    </message>
    <message>
        <source>Fit Page</source>
        <translation>Ganze Seite</translation>
    </message>
    <message>
        <source>The whole page in the window</source>
        <translation>Die ganze Seite im Fenster</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Hand</translation>
    </message>
    <message>
        <source>Dragging pans the page (also with the middle button, or with the space bar held)</source>
        <translation>Ziehen verschiebt die Seite (auch mit der mittleren Maustaste oder bei gedrückter Leertaste)</translation>
    </message>
    <message>
        <source>Remove Zone</source>
        <translation>Zone entfernen</translation>
    </message>
    <message>
        <source>Removes the zone of the selected syllable or neume (Delete)</source>
        <translation>Entfernt die Zone der gewählten Silbe oder Neume (Entf)</translation>
    </message>
    <message>
        <source>This chant has no pages yet: add page images or the pages of a IIIF manifest.</source>
        <translation>Dieser Gesang hat noch keine Seiten: Fügen Sie Seitenbilder oder die Seiten eines IIIF-Manifests hinzu.</translation>
    </message>
    <message>
        <source>No chant is current.</source>
        <translation>Kein Gesang ist gewählt.</translation>
    </message>
    <message>
        <source>Loading %1...</source>
        <translation>%1 wird geladen...</translation>
    </message>
    <message>
        <source>Select a syllable or a neume in the data-entry window to tie it to the page.</source>
        <translation>Wählen Sie im Eingabefenster eine Silbe oder eine Neume, um sie mit der Seite zu verknüpfen.</translation>
    </message>
    <message>
        <source>Drag a rectangle on the page to tie %1 to it.</source>
        <translation>Ziehen Sie ein Rechteck auf der Seite, um %1 damit zu verknüpfen.</translation>
    </message>
    <message>
        <source>Add Page Image</source>
        <translation>Seitenbild hinzufügen</translation>
    </message>
    <message>
        <source>The IIIF manifest of the manuscript (a URL, or the path of a file):</source>
        <translation>Das IIIF-Manifest der Handschrift (eine URL oder der Pfad einer Datei):</translation>
    </message>
    <message>
        <source>The manifest could not be read.
%1</source>
        <translation>Das Manifest konnte nicht gelesen werden.
%1</translation>
    </message>
    <message>
        <source>syllable %1 “%2”</source>
        <translation>Silbe %1 „%2“</translation>
    </message>
    <message>
        <source>neume %1 of %2</source>
        <translation>Neume %1 von %2</translation>
    </message>
    <message>
        <source>The page and its zones are kept.</source>
        <translation>Die Seite und ihre Zonen bleiben erhalten.</translation>
    </message>
    <message>
        <source>%1 is on page %2: drag it or its corners to change it, or drag a new rectangle.</source>
        <translation>%1 steht auf Seite %2: Ziehen Sie die Zone oder ihre Ecken, um sie zu ändern, oder ziehen Sie ein neues Rechteck.</translation>
    </message>
    <message>
        <source>Cancel Fetch</source>
        <translation>Abruf abbrechen</translation>
    </message>
    <message>
        <source>Stops fetching the manifest (Esc)</source>
        <translation>Bricht den Abruf des Manifests ab (Esc)</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>%1 wird gelesen...</translation>
    </message>
    <message>
        <source>Fetching %1... (Esc cancels)</source>
        <translation>%1 wird abgerufen... (Esc bricht ab)</translation>
    </message>
    <message>
        <source>%1 of %2 kB</source>
        <translation>%1 von %2 kB</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 kB</translation>
    </message>
    <message>
        <source>Fetching %1... %2 (Esc cancels)</source>
        <translation>%1 wird abgerufen... %2 (Esc bricht ab)</translation>
    </message>
    <message>
        <source>The pages of the manifest are not added: the facsimile could not be saved.
%1</source>
        <translation>Die Seiten des Manifests werden nicht hinzugefügt: das Faksimile könnte nicht gespeichert werden.
%1</translation>
    </message>
</context>
<context>
    <name>chant::FacsimileWindows</name>
    <message>
        <source>&amp;Facsimile</source>
        <translation>Fa&amp;ksimile</translation>
    </message>
</context>
<context>
    <name>chant::FileDialogs</name>
    <message>
        <source>Chant files (*.cht);;Any files (*)</source>
        <translation>Gesangsdateien (*.cht);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Neume files (*.dat);;Any files (*)</source>
        <translation>Neumendateien (*.dat);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>PDF files (*.pdf);;Any files (*)</source>
        <translation>PDF-Dateien (*.pdf);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>
and %1 more</source>
        <translation>
und %1 weitere</translation>
    </message>
</context>
<context>
    <name>chant::FileReading</name>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <source>is %1 bytes long or more; files larger than %2 (%3 bytes) are not read</source>
        <translation>ist %1 Bytes lang oder länger; Dateien größer als %2 (%3 Bytes) werden nicht gelesen</translation>
    </message>
    <message>
        <source>is a folder, not a file</source>
        <translation>ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>is a device, not a file</source>
        <translation>ist ein Gerät, keine Datei</translation>
    </message>
    <message>
        <source>is a pipe or a socket, not a file</source>
        <translation>ist eine Pipe oder ein Socket, keine Datei</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>the file is UTF-16 text (it begins with a UTF-16 byte-order mark); only UTF-8 and Windows-1252 files are read</source>
        <translation>die Datei ist UTF-16-Text (sie beginnt mit einer UTF-16-Bytereihenfolgemarke); nur UTF-8- und Windows-1252-Dateien werden gelesen</translation>
    </message>
    <message>
        <source>a second UTF-8 byte-order mark (the bytes EF BB BF) follows the first</source>
        <translation>auf die erste folgt eine zweite UTF-8-Bytereihenfolgemarke (die Bytes EF BB BF)</translation>
    </message>
</context>
<context>
    <name>chant::FileSaving</name>
    <message>
        <source>it is a folder, not a regular file</source>
        <translation>es ist ein Ordner, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>es ist ein Gerät, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is a named pipe, not a regular file</source>
        <translation>es ist eine benannte Pipe, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>es ist ein Socket, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>%1: cannot be written: %2</source>
        <translation>%1: kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1: was written, but its folder could not be synced to the disk: %2</source>
        <translation>%1: wurde geschrieben, aber sein Ordner konnte nicht auf die Platte gebracht werden: %2</translation>
    </message>
</context>
<context>
    <name>chant::Files</name>
    <message>
        <source>%1 is not UTF-8 text: line %2 is the first line that is not. It was read as Windows-1252, the encoding of older collections; if its accented letters look wrong, it is in another encoding. Saving writes it as UTF-8.

Open it?</source>
        <translation>%1 ist kein UTF-8-Text: Zeile %2 ist die erste, die es nicht ist. Die Datei wurde als Windows-1252 gelesen, die Kodierung älterer Sammlungen; sehen ihre Buchstaben mit Akzent falsch aus, ist sie anders kodiert. Beim Speichern wird sie als UTF-8 geschrieben.

Öffnen?</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, Zeile %2</translation>
    </message>
    <message>
        <source>%1 was read with 1 message:</source>
        <translation>%1 wurde mit 1 Meldung gelesen:</translation>
    </message>
    <message>
        <source>%1 was read with %2 messages:</source>
        <translation>%1 wurde mit %2 Meldungen gelesen:</translation>
    </message>
    <message>
        <source>The chants could not be read.
%1</source>
        <translation>Die Gesänge konnten nicht gelesen werden.
%1</translation>
    </message>
    <message>
        <source>The chants were written, but not yet safely.
%1
Save again to be sure.</source>
        <translation>Die Gesänge wurden geschrieben, aber noch nicht sicher.
%1
Speichern Sie noch einmal, um sicherzugehen.</translation>
    </message>
    <message>
        <source>The chants could not be saved.
%1
The file keeps what it held before.</source>
        <translation>Die Gesänge konnten nicht gespeichert werden.
%1
Die Datei behält ihren bisherigen Inhalt.</translation>
    </message>
    <message>
        <source>Do you want to save these chants first?</source>
        <translation>Möchten Sie diese Gesänge zuerst speichern?</translation>
    </message>
    <message>
        <source>Do you want to retain chants already loaded?</source>
        <translation>Möchten Sie die bereits geladenen Gesänge behalten?</translation>
    </message>
    <message>
        <source>Nothing to save</source>
        <translation>Nichts zu speichern</translation>
    </message>
    <message>
        <source>Do you want to save the chants?</source>
        <translation>Möchten Sie die Gesänge speichern?</translation>
    </message>
    <message>
        <source>The facsimile could not be read.
%1
The chants are opened without it; saving them keeps it beside them under another name.</source>
        <translation>Das Faksimile konnte nicht gelesen werden.
%1
Die Gesänge werden ohne es geöffnet; beim Speichern bleibt es unter anderem Namen neben ihnen erhalten.</translation>
    </message>
    <message>
        <source>The chants&apos; properties could not be read.
%1
The chants are opened without them; saving them keeps the file beside them under another name.</source>
        <translation>Die Eigenschaften der Gesänge konnten nicht gelesen werden.
%1
Die Gesänge werden ohne sie geöffnet; beim Speichern bleibt die Datei unter anderem Namen neben ihnen erhalten.</translation>
    </message>
    <message>
        <source>A file beside the chants (their facsimile or their properties) could not be read, so it was not replaced: it is kept as
%1</source>
        <translation>Eine Datei neben den Gesängen (ihr Faksimile oder ihre Eigenschaften) konnte nicht gelesen werden und wurde darum nicht ersetzt: sie bleibt erhalten als
%1</translation>
    </message>
</context>
<context>
    <name>chant::GabcHeaders</name>
    <message>
        <source>the header &quot;%1&quot; is written with its line ends as spaces and without spaces at its ends</source>
        <translation>das Kopffeld „%1“ wird mit Leerzeichen statt Zeilenenden und ohne Leerzeichen an seinen Enden geschrieben</translation>
    </message>
    <message>
        <source>the pair &quot;%1&quot; is left out: GABC has no header of that name for it</source>
        <translation>das Paar „%1“ wird ausgelassen: GABC hat kein Kopffeld dieses Namens dafür</translation>
    </message>
</context>
<context>
    <name>chant::GabcImportRules</name>
    <message>
        <source>plain detail &quot;%1&quot; of glyph &quot;%2&quot; (a neume holds one detail)</source>
        <translation>einfaches Detail „%1“ der Glyphe „%2“ (eine Neume hat ein Detail)</translation>
    </message>
    <message>
        <source>significant letter &quot;%1&quot; of glyph &quot;%2&quot;</source>
        <translation>Zusatzbuchstabe „%1“ der Glyphe „%2“</translation>
    </message>
    <message>
        <source>glyph &quot;%1&quot; has no neume type in the catalogue</source>
        <translation>Glyphe „%1“ hat keinen Neumentyp im Katalog</translation>
    </message>
    <message>
        <source>glyph &quot;%1&quot; stands for neume type &quot;%2&quot;, which the catalogue does not have</source>
        <translation>Glyphe „%1“ steht für den Neumentyp „%2“, den der Katalog nicht hat</translation>
    </message>
    <message>
        <source>(a type from its notes)</source>
        <translation>(ein Typ aus ihren Noten)</translation>
    </message>
    <message>
        <source> liquescent</source>
        <translation> liqueszent</translation>
    </message>
    <message>
        <source> with quilisma</source>
        <translation> mit Quilisma</translation>
    </message>
    <message>
        <source>... (%1 neumes)</source>
        <translation>... (%1 Neumen)</translation>
    </message>
    <message>
        <source>no neume of its own</source>
        <translation>keine eigene Neume</translation>
    </message>
    <message>
        <source>NABC &quot;%1&quot; has no glyph of its own in the table: read as %2; the descriptor is kept as written</source>
        <translation>NABC „%1“ hat keine eigene Glyphe in der Tabelle: gelesen als %2; die Beschreibung bleibt, wie sie geschrieben ist</translation>
    </message>
</context>
<context>
    <name>chant::GabcKeptData</name>
    <message>
        <source>a text in double quotes has no closing quote</source>
        <translation>einem Text in Anführungszeichen fehlt das schließende Anführungszeichen</translation>
    </message>
    <message>
        <source>%1 takes 0 or 1, got &quot;%2&quot;</source>
        <translation>%1 nimmt 0 oder 1, erhalten „%2“</translation>
    </message>
    <message>
        <source>%1 takes a text in double quotes</source>
        <translation>%1 nimmt einen Text in Anführungszeichen</translation>
    </message>
    <message>
        <source>%1 takes KIND:VALUE, got &quot;%2&quot;</source>
        <translation>%1 nimmt ART:WERT, erhalten „%2“</translation>
    </message>
    <message>
        <source>%1 has a value that is no text, number or nothing</source>
        <translation>%1 hat einen Wert, der weder Text noch Zahl noch leer ist</translation>
    </message>
    <message>
        <source>%1 has &quot;%2&quot;, which is no value of a note</source>
        <translation>%1 hat „%2“, das kein Wert einer Note ist</translation>
    </message>
    <message>
        <source>the catalogue has no neume type &quot;%1&quot;</source>
        <translation>der Katalog hat keinen Neumentyp „%1“</translation>
    </message>
    <message>
        <source>detail=named: takes a name in double quotes</source>
        <translation>detail=named: nimmt einen Namen in Anführungszeichen</translation>
    </message>
    <message>
        <source>unknown field &quot;%1&quot;</source>
        <translation>unbekanntes Feld „%1“</translation>
    </message>
    <message>
        <source>%1 lists %2 notes, the neume has %3</source>
        <translation>%1 nennt %2 Noten, die Neume hat %3</translation>
    </message>
    <message>
        <source>expected a field KEY=VALUE or a neume number (n1), got &quot;%1&quot;</source>
        <translation>erwartet ein Feld SCHLÜSSEL=WERT oder eine Neumennummer (n1), erhalten „%1“</translation>
    </message>
    <message>
        <source>field &quot;%1&quot; before a neume number</source>
        <translation>Feld „%1“ vor einer Neumennummer</translation>
    </message>
    <message>
        <source>neume type &quot;%1&quot; has no named detail &quot;%2&quot;</source>
        <translation>Neumentyp „%1“ hat kein benanntes Detail „%2“</translation>
    </message>
</context>
<context>
    <name>chant::GabcReader</name>
    <message>
        <source>the score is larger than %1 MB</source>
        <translation>die Partitur ist größer als %1 MB</translation>
    </message>
    <message>
        <source>expected UTF-8 text</source>
        <translation>erwartet UTF-8-Text</translation>
    </message>
    <message>
        <source>column %1: </source>
        <translation>Spalte %1: </translation>
    </message>
    <message>
        <source>
%1: and %2 more errors</source>
        <translation>
%1: und %2 weitere Fehler</translation>
    </message>
    <message>
        <source>the header has no name: the chant is named after the file</source>
        <translation>der Kopf hat keinen Namen: der Gesang wird nach der Datei benannt</translation>
    </message>
    <message>
        <source>expected a header field such as &quot;name: ...;&quot; or the line &quot;%%&quot; that ends the header, got &quot;%1&quot;</source>
        <translation>erwartet ein Kopffeld wie „name: ...;“ oder die Zeile „%%“, die den Kopf beendet, erhalten „%1“</translation>
    </message>
    <message>
        <source>the value of header field &quot;%1&quot; does not end (expected &quot;;&quot; or &quot;;;&quot;)</source>
        <translation>der Wert des Kopffelds „%1“ endet nicht (erwartet „;“ oder „;;“)</translation>
    </message>
    <message>
        <source>nabc-lines takes a number of lines (0 to 9), got &quot;%1&quot;</source>
        <translation>nabc-lines nimmt eine Zeilenzahl (0 bis 9), erhalten „%1“</translation>
    </message>
    <message>
        <source>staff-lines takes 2 to 5, got &quot;%1&quot;</source>
        <translation>staff-lines nimmt 2 bis 5, erhalten „%1“</translation>
    </message>
    <message>
        <source>expected the line &quot;%%&quot; that ends the header of a GABC score</source>
        <translation>erwartet die Zeile „%%“, die den Kopf einer GABC-Partitur beendet</translation>
    </message>
    <message>
        <source>a &quot;%@&quot; comment without a syllable before it on its line is ignored</source>
        <translation>ein „%@“-Kommentar ohne Silbe davor in seiner Zeile wird übergangen</translation>
    </message>
    <message>
        <source>the &quot;%@&quot; comment is ignored: %1</source>
        <translation>der „%@“-Kommentar wird übergangen: %1</translation>
    </message>
    <message>
        <source>a translation &quot;[&quot; is not closed (expected &quot;]&quot;)</source>
        <translation>eine Übersetzung „[“ ist nicht geschlossen (erwartet „]“)</translation>
    </message>
    <message>
        <source>translations in square brackets are left out</source>
        <translation>Übersetzungen in eckigen Klammern werden ausgelassen</translation>
    </message>
    <message>
        <source>square brackets in the notes nest more than %1 deep</source>
        <translation>eckige Klammern in den Noten sind tiefer als %1 verschachtelt</translation>
    </message>
    <message>
        <source>the notes opened here are not closed (expected &quot;)&quot;)</source>
        <translation>die hier geöffneten Noten werden nicht geschlossen (erwartet „)“)</translation>
    </message>
    <message>
        <source>expected text or &quot;(&quot;, got &quot;)&quot;</source>
        <translation>erwartet Text oder „(“, erhalten „)“</translation>
    </message>
    <message>
        <source>text after the last notes is left out: &quot;%1&quot;</source>
        <translation>Text nach den letzten Noten wird ausgelassen: „%1“</translation>
    </message>
    <message>
        <source>the tag &lt;%1&gt; is not closed (expected %2)</source>
        <translation>das Tag &lt;%1&gt; ist nicht geschlossen (erwartet %2)</translation>
    </message>
    <message>
        <source>text above the staff (&lt;alt&gt;) is left out</source>
        <translation>Text über dem System (&lt;alt&gt;) wird ausgelassen</translation>
    </message>
    <message>
        <source>&lt;%1&gt;%2&lt;/%1&gt; is kept as the text &quot;%2&quot;</source>
        <translation>&lt;%1&gt;%2&lt;/%1&gt; bleibt als Text „%2“ erhalten</translation>
    </message>
    <message>
        <source>styles of the text (&lt;%1&gt; and others) are left out</source>
        <translation>Textauszeichnungen (&lt;%1&gt; und andere) werden ausgelassen</translation>
    </message>
    <message>
        <source>the tag &lt;%1&gt; is left out</source>
        <translation>das Tag &lt;%1&gt; wird ausgelassen</translation>
    </message>
    <message>
        <source>NABC without &quot;nabc-lines&quot; in the header: read as one NABC line</source>
        <translation>NABC ohne „nabc-lines“ im Kopf: als eine NABC-Zeile gelesen</translation>
    </message>
    <message>
        <source>the score has more than %1 syllables</source>
        <translation>die Partitur hat mehr als %1 Silben</translation>
    </message>
    <message>
        <source>&quot;[&quot; in the notes is not closed (expected &quot;]&quot;)</source>
        <translation>„[“ in den Noten ist nicht geschlossen (erwartet „]“)</translation>
    </message>
    <message>
        <source>clef &quot;%1&quot; stands on a line the staff of %2 lines does not have</source>
        <translation>Schlüssel „%1“ steht auf einer Linie, die das System mit %2 Linien nicht hat</translation>
    </message>
    <message>
        <source>the flat of clef &quot;%1&quot; is not kept</source>
        <translation>das B des Schlüssels „%1“ wird nicht übernommen</translation>
    </message>
    <message>
        <source>the score has more than %1 clefs</source>
        <translation>die Partitur hat mehr als %1 Schlüssel</translation>
    </message>
    <message>
        <source>pitch &quot;%1&quot; lies above a staff of %2 lines</source>
        <translation>Tonhöhe „%1“ liegt über einem System mit %2 Linien</translation>
    </message>
    <message>
        <source>flats, sharps and naturals are not kept</source>
        <translation>B, Kreuze und Auflösungszeichen werden nicht übernommen</translation>
    </message>
    <message>
        <source>more than %1 notes in one group</source>
        <translation>mehr als %1 Noten in einer Gruppe</translation>
    </message>
    <message>
        <source>the score has more than %1 notes</source>
        <translation>die Partitur hat mehr als %1 Noten</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the notes is not understood and left out</source>
        <translation>„%1“ in den Noten wird nicht verstanden und ausgelassen</translation>
    </message>
    <message>
        <source>more than %1 neumes in one syllable</source>
        <translation>mehr als %1 Neumen in einer Silbe</translation>
    </message>
    <message>
        <source>the &quot;%@&quot; comment names neume %1, the syllable has %2</source>
        <translation>der „%@“-Kommentar nennt Neume %1, die Silbe hat %2</translation>
    </message>
    <message>
        <source>in the &quot;%@&quot; comment, neume %1: %2, left out</source>
        <translation>im „%@“-Kommentar, Neume %1: %2, ausgelassen</translation>
    </message>
    <message>
        <source>no neume type fits neume %1; it is read as %2, the catalogue&apos;s first type</source>
        <translation>kein Neumentyp passt zu Neume %1; sie wird als %2 gelesen, der erste Typ des Katalogs</translation>
    </message>
    <message>
        <source>the &quot;%@&quot; comment gives neume %1 no type; it is read as %2, the catalogue&apos;s first type</source>
        <translation>der „%@“-Kommentar gibt Neume %1 keinen Typ; sie wird als %2 gelesen, der erste Typ des Katalogs</translation>
    </message>
    <message>
        <source>1 note outside the letters a..p got no letter</source>
        <translation>1 Note außerhalb der Buchstaben a..p erhielt keinen Buchstaben</translation>
    </message>
    <message>
        <source>%1 notes outside the letters a..p got no letter</source>
        <translation>%1 Noten außerhalb der Buchstaben a..p erhielten keinen Buchstaben</translation>
    </message>
    <message>
        <source>%1 is no NABC; it is kept with the neume as written</source>
        <translation>%1 ist kein NABC; es bleibt, wie geschrieben, bei der Neume</translation>
    </message>
    <message>
        <source>%1 is no NABC and holds characters a score cannot keep there; it is left out</source>
        <translation>%1 ist kein NABC und enthält Zeichen, die eine Partitur dort nicht halten kann; es wird ausgelassen</translation>
    </message>
    <message>
        <source>the notes do not fill the neumes of &quot;%1&quot;</source>
        <translation>die Noten füllen die Neumen von „%1“ nicht</translation>
    </message>
    <message>
        <source>notes without NABC: their neume types come from the notes&apos; shapes and contour</source>
        <translation>Noten ohne NABC: ihre Neumentypen ergeben sich aus Form und Verlauf der Noten</translation>
    </message>
    <message>
        <source>the header has more than %1 other fields: the rest are left out</source>
        <translation>der Kopf hat mehr als %1 weitere Felder: die übrigen werden ausgelassen</translation>
    </message>
    <message>
        <source>the score holds no syllable: the chant is empty</source>
        <translation>die Partitur enthält keine Silbe: der Gesang ist leer</translation>
    </message>
    <message>
        <source>&quot;%1&quot; under clef %2</source>
        <translation>„%1“ unter Schlüssel %2</translation>
    </message>
    <message>
        <source>the score&apos;s notes reach over more than the fifteen letters</source>
        <translation>die Noten der Partitur reichen über mehr als die fünfzehn Buchstaben</translation>
    </message>
    <message>
        <source>no octave of the score&apos;s clefs puts every note within them</source>
        <translation>keine Oktave der Schlüssel der Partitur bringt alle Noten darin unter</translation>
    </message>
    <message>
        <source> (in syllable %1; the first %2): %3</source>
        <translation> (in Silbe %1; die erste %2): %3</translation>
    </message>
    <message>
        <source> (in syllables %1; the first %2): %3</source>
        <translation> (in den Silben %1; die erste %2): %3</translation>
    </message>
    <message>
        <source>the value of header field &quot;%1&quot; is longer than %2 characters: it is left out</source>
        <translation>der Wert des Kopffelds „%1“ ist länger als %2 Zeichen: er wird ausgelassen</translation>
    </message>
</context>
<context>
    <name>chant::GabcWriter</name>
    <message>
        <source>the %1 is written with its line ends as spaces and without spaces at its ends</source>
        <translation>das Feld %1 wird mit Leerzeichen statt Zeilenenden und ohne Leerzeichen an seinen Enden geschrieben</translation>
    </message>
    <message>
        <source>1 neume kept NABC from an imported score that no longer says its type: written with the table&apos;s glyph for the type</source>
        <translation>1 Neume behielt NABC aus einer importierten Partitur, das ihren Typ nicht mehr angibt: mit der Glyphe der Tabelle für den Typ geschrieben</translation>
    </message>
    <message>
        <source>%1 neumes kept NABC from an imported score that no longer says its type: written with the table&apos;s glyph for the type</source>
        <translation>%1 Neumen behielten NABC aus einer importierten Partitur, das ihren Typ nicht mehr angibt: mit der Glyphe der Tabelle für den Typ geschrieben</translation>
    </message>
    <message>
        <source>there is no NABC table: no neume has a glyph above its notes</source>
        <translation>es gibt keine NABC-Tabelle: keine Neume hat eine Glyphe über ihren Noten</translation>
    </message>
    <message>
        <source>there is no NABC table (%1): no neume has a glyph above its notes</source>
        <translation>es gibt keine NABC-Tabelle (%1): keine Neume hat eine Glyphe über ihren Noten</translation>
    </message>
    <message>
        <source>neume type &quot;%1&quot; has no NABC glyph in the table: 1 neume written without one (the type is kept in the line&apos;s comment)</source>
        <translation>Neumentyp „%1“ hat keine NABC-Glyphe in der Tabelle: 1 Neume ohne sie geschrieben (der Typ bleibt im Kommentar der Zeile erhalten)</translation>
    </message>
    <message>
        <source>neume type &quot;%1&quot; has no NABC glyph in the table: %2 neumes written without one (the type is kept in the line&apos;s comment)</source>
        <translation>Neumentyp „%1“ hat keine NABC-Glyphe in der Tabelle: %2 Neumen ohne sie geschrieben (der Typ bleibt im Kommentar der Zeile erhalten)</translation>
    </message>
    <message>
        <source>the letters reach from %1 to %2, more than one staff holds: 1 note written hollow (their letters are kept in the line&apos;s comment)</source>
        <translation>die Buchstaben reichen von %1 bis %2, mehr als ein System fasst: 1 Note hohl geschrieben (ihr Buchstabe bleibt im Kommentar der Zeile erhalten)</translation>
    </message>
    <message>
        <source>the letters reach from %1 to %2, more than one staff holds: %3 notes written hollow (their letters are kept in the line&apos;s comment)</source>
        <translation>die Buchstaben reichen von %1 bis %2, mehr als ein System fasst: %3 Noten hohl geschrieben (ihre Buchstaben bleiben im Kommentar der Zeile erhalten)</translation>
    </message>
</context>
<context>
    <name>chant::HeightedSource</name>
    <message>
        <source>the %1 holds no note with a pitch to take letters from</source>
        <translation>die %1-Quelle enthält keine Note mit Tonhöhe, aus der Tonbuchstaben kommen könnten</translation>
    </message>
</context>
<context>
    <name>chant::HelpWindow</name>
    <message>
        <source>Chant data entry Help</source>
        <translation>Hilfe zur Dateneingabe für Gesänge</translation>
    </message>
    <message>
        <source>Close Help</source>
        <translation>Hilfe schließen</translation>
    </message>
</context>
<context>
    <name>chant::IiifManifest</name>
    <message>
        <source>%1: not a IIIF manifest: %2</source>
        <translation>%1: kein IIIF-Manifest: %2</translation>
    </message>
    <message>
        <source>larger than %1 MB</source>
        <translation>größer als %1 MB</translation>
    </message>
    <message>
        <source>%1 at byte %2</source>
        <translation>%1 bei Byte %2</translation>
    </message>
    <message>
        <source>the file holds no JSON object</source>
        <translation>die Datei enthält kein JSON-Objekt</translation>
    </message>
    <message>
        <source>its type is &quot;%1&quot;, not Manifest</source>
        <translation>sein Typ ist „%1“, nicht Manifest</translation>
    </message>
    <message>
        <source>more than %1 pages</source>
        <translation>mehr als %1 Seiten</translation>
    </message>
    <message>
        <source>no canvas has an image</source>
        <translation>keine Leinwand (canvas) hat ein Bild</translation>
    </message>
    <message>
        <source>the image address of canvas %1 is longer than %2 characters</source>
        <translation>die Bildadresse von Canvas %1 ist länger als %2 Zeichen</translation>
    </message>
</context>
<context>
    <name>chant::Interchange</name>
    <message>
        <source>GABC scores (*.gabc);;Any files (*)</source>
        <translation>GABC-Partituren (*.gabc);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>%1 was written; it could not hold everything:</source>
        <translation>%1 wurde geschrieben; es konnte nicht alles aufnehmen:</translation>
    </message>
    <message>
        <source>no NABC table beside the catalogue: NABC glyphs cannot be read</source>
        <translation>keine NABC-Tabelle neben dem Katalog: NABC-Glyphen können nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, Zeile %2</translation>
    </message>
    <message>
        <source>%1 was imported; what the chant could not take:</source>
        <translation>%1 wurde importiert; was der Gesang nicht aufnehmen konnte:</translation>
    </message>
    <message>
        <source>MEI files (*.mei);;Any files (*)</source>
        <translation>MEI-Dateien (*.mei);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>SVG pictures (*.svg);;Any files (*)</source>
        <translation>SVG-Bilder (*.svg);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>PNG images (*.png);;Any files (*)</source>
        <translation>PNG-Bilder (*.png);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Text files (*.txt);;Any files (*)</source>
        <translation>Textdateien (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Export Volpiano</source>
        <translation>Volpiano exportieren</translation>
    </message>
    <message>
        <source>Export Contour</source>
        <translation>Kontur exportieren</translation>
    </message>
    <message>
        <source>Export %1</source>
        <translation>%1 exportieren</translation>
    </message>
    <message>
        <source>No chant to export</source>
        <translation>Kein Gesang zum Exportieren</translation>
    </message>
    <message>
        <source>%1: cannot be written: the PNG image could not be made</source>
        <translation>%1: kann nicht geschrieben werden: das PNG-Bild konnte nicht erzeugt werden</translation>
    </message>
    <message>
        <source>Import MEI</source>
        <translation>MEI importieren</translation>
    </message>
    <message>
        <source>MEI files (*.mei *.xml);;Any files (*)</source>
        <translation>MEI-Dateien (*.mei *.xml);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>%1: its %2 chants do not fit beside the %3 loaded (at most %4)</source>
        <translation>%1: seine %2 Gesänge passen nicht neben die %3 geladenen (höchstens %4)</translation>
    </message>
    <message>
        <source>Import GABC</source>
        <translation>GABC importieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;Any files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Export Cantus CSV</source>
        <translation>Cantus-CSV exportieren</translation>
    </message>
</context>
<context>
    <name>chant::InterchangeMenu</name>
    <message>
        <source>&amp;Import GABC...</source>
        <translation>GABC &amp;importieren...</translation>
    </message>
    <message>
        <source>Import &amp;MEI...</source>
        <translation>&amp;MEI importieren...</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportieren</translation>
    </message>
    <message>
        <source>&amp;GABC of the Current Chant...</source>
        <translation>&amp;GABC des aktuellen Gesangs...</translation>
    </message>
    <message>
        <source>&amp;MEI of All Chants...</source>
        <translation>&amp;MEI aller Gesänge...</translation>
    </message>
    <message>
        <source>MEI of the &amp;Current Chant...</source>
        <translation>MEI des a&amp;ktuellen Gesangs...</translation>
    </message>
    <message>
        <source>&amp;Volpiano of All Chants...</source>
        <translation>&amp;Volpiano aller Gesänge...</translation>
    </message>
    <message>
        <source>C&amp;ontour of All Chants...</source>
        <translation>K&amp;ontur aller Gesänge...</translation>
    </message>
    <message>
        <source>&amp;PDF of Neumes...</source>
        <translation>&amp;PDF der Neumen...</translation>
    </message>
    <message>
        <source>PDF of &amp;Notes...</source>
        <translation>PDF der &amp;Noten...</translation>
    </message>
    <message>
        <source>&amp;SVG of Neumes...</source>
        <translation>&amp;SVG der Neumen...</translation>
    </message>
    <message>
        <source>SVG of No&amp;tes...</source>
        <translation>SVG der No&amp;ten...</translation>
    </message>
    <message>
        <source>PNG of Ne&amp;umes...</source>
        <translation>PNG der Ne&amp;umen...</translation>
    </message>
    <message>
        <source>PNG of Not&amp;es...</source>
        <translation>PNG der Not&amp;en...</translation>
    </message>
    <message>
        <source>MI&amp;DI of All Chants...</source>
        <translation>MI&amp;DI aller Gesänge...</translation>
    </message>
    <message>
        <source>M&amp;IDI of the Current Chant...</source>
        <translation>M&amp;IDI des aktuellen Gesangs...</translation>
    </message>
    <message>
        <source>Cantus CSV of &amp;All Chants...</source>
        <translation>Cantus-CSV &amp;aller Gesänge...</translation>
    </message>
</context>
<context>
    <name>chant::ItemNames</name>
    <message>
        <source>end of the file</source>
        <translation>Ende der Datei</translation>
    </message>
    <message>
        <source>type name</source>
        <translation>Typname</translation>
    </message>
    <message>
        <source>number of named details</source>
        <translation>Anzahl der benannten Details</translation>
    </message>
    <message>
        <source>number of notes of a type with named details</source>
        <translation>Anzahl der Noten eines Typs mit benannten Details</translation>
    </message>
    <message>
        <source>number of notes</source>
        <translation>Anzahl der Noten</translation>
    </message>
    <message>
        <source>glyph code of the plain glyph</source>
        <translation>Glyphencode der einfachen Glyphe</translation>
    </message>
    <message>
        <source>glyph code</source>
        <translation>Glyphencode</translation>
    </message>
    <message>
        <source>detail name</source>
        <translation>Detailname</translation>
    </message>
    <message>
        <source>number of neume types</source>
        <translation>Anzahl der Neumentypen</translation>
    </message>
    <message>
        <source>name of the neume font</source>
        <translation>Name der Neumenschrift</translation>
    </message>
    <message>
        <source>number of chants</source>
        <translation>Anzahl der Gesänge</translation>
    </message>
    <message>
        <source>full name of the chant</source>
        <translation>Name des Gesangs</translation>
    </message>
    <message>
        <source>short name of the chant</source>
        <translation>Kurzname des Gesangs</translation>
    </message>
    <message>
        <source>number of syllables</source>
        <translation>Anzahl der Silben</translation>
    </message>
    <message>
        <source>syllable text</source>
        <translation>Silbentext</translation>
    </message>
    <message>
        <source>verse flag</source>
        <translation>Vers-Kennzeichen</translation>
    </message>
    <message>
        <source>phrase flag</source>
        <translation>Phrasen-Kennzeichen</translation>
    </message>
    <message>
        <source>number of neumes</source>
        <translation>Anzahl der Neumen</translation>
    </message>
    <message>
        <source>neume type name</source>
        <translation>Name des Neumentyps</translation>
    </message>
    <message>
        <source>liquescent flag</source>
        <translation>Liqueszenz-Kennzeichen</translation>
    </message>
    <message>
        <source>quilisma flag</source>
        <translation>Quilisma-Kennzeichen</translation>
    </message>
    <message>
        <source>detail kind</source>
        <translation>Art der Details</translation>
    </message>
    <message>
        <source>details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>interval kind</source>
        <translation>Art der Intervalle</translation>
    </message>
    <message>
        <source>intervals</source>
        <translation>Intervalle</translation>
    </message>
    <message>
        <source>relative-position pattern</source>
        <translation>Muster der relativen Lagen</translation>
    </message>
    <message>
        <source>detail pattern</source>
        <translation>Muster des Details</translation>
    </message>
    <message>
        <source>relative position</source>
        <translation>relative Lage</translation>
    </message>
    <message>
        <source>length</source>
        <translation>Länge</translation>
    </message>
</context>
<context>
    <name>chant::ItemReader</name>
    <message>
        <source>%1, found &quot;,&quot;</source>
        <translation>%1, gefunden „,“</translation>
    </message>
    <message>
        <source>%1, found %2</source>
        <translation>%1, gefunden %2</translation>
    </message>
    <message>
        <source>expected a comma or a line end after the closing quote, found %1</source>
        <translation>nach dem schließenden Anführungszeichen erwartet: ein Komma oder ein Zeilenende, gefunden %1</translation>
    </message>
    <message>
        <source>the file ends early: expected the %1</source>
        <translation>die Datei endet zu früh: erwartet: %1</translation>
    </message>
    <message>
        <source>the file ends inside a quoted text (the %1) that begins on line %2</source>
        <translation>die Datei endet in einem Text in Anführungszeichen (%1), der in Zeile %2 beginnt</translation>
    </message>
    <message>
        <source>expected an integer (%1), found %2</source>
        <translation>erwartet eine ganze Zahl (%1), gefunden %2</translation>
    </message>
    <message>
        <source>expected an integer from %1 to %2 (%3), found %4</source>
        <translation>erwartet eine ganze Zahl von %1 bis %2 (%3), gefunden %4</translation>
    </message>
    <message>
        <source>expected #TRUE# or #FALSE# (%1), found %2</source>
        <translation>erwartet #TRUE# oder #FALSE# (%1), gefunden %2</translation>
    </message>
    <message>
        <source>an empty item</source>
        <translation>ein leerer Eintrag</translation>
    </message>
    <message>
        <source>the quoted text &quot;%1&quot;</source>
        <translation>der Text in Anführungszeichen „%1“</translation>
    </message>
</context>
<context>
    <name>chant::LetterCheck</name>
    <message>
        <source>%1 of %2 notes lettered</source>
        <translation>%1 von %2 Noten mit Tonbuchstaben</translation>
    </message>
    <message>
        <source>chant %1 %2, syllable %3 %4, neume %5, note %6: %7 but %8 then %9</source>
        <translation>Gesang %1 %2, Silbe %3 %4, Neume %5, Note %6: %7, aber %8, dann %9</translation>
    </message>
</context>
<context>
    <name>chant::LetterCheckWindow</name>
    <message>
        <source>Check Letters</source>
        <translation>Tonbuchstaben prüfen</translation>
    </message>
    <message>
        <source>Chan&amp;ts:</source>
        <translation>&amp;Gesänge:</translation>
    </message>
    <message>
        <source>Current chant</source>
        <translation>Aktueller Gesang</translation>
    </message>
    <message>
        <source>All chants</source>
        <translation>Alle Gesänge</translation>
    </message>
    <message>
        <source>Check &amp;Again</source>
        <translation>&amp;Erneut prüfen</translation>
    </message>
    <message>
        <source>1 chant</source>
        <translation>1 Gesang</translation>
    </message>
    <message>
        <source>%1 chants</source>
        <translation>%1 Gesänge</translation>
    </message>
    <message>
        <source>Chant %1 &quot;%2&quot;</source>
        <translation>Gesang %1 „%2“</translation>
    </message>
    <message>
        <source>No chant is current.</source>
        <translation>Kein Gesang ist ausgewählt.</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>1 disagreement</source>
        <translation>1 Abweichung</translation>
    </message>
    <message>
        <source>%1 disagreements</source>
        <translation>%1 Abweichungen</translation>
    </message>
</context>
<context>
    <name>chant::LetterProposals</name>
    <message>
        <source>the source note has no pitch</source>
        <translation>die Note der Quelle hat keine Tonhöhe</translation>
    </message>
    <message>
        <source>no source note</source>
        <translation>keine Note in der Quelle</translation>
    </message>
    <message>
        <source>&quot;%1&quot; but %2 then %3</source>
        <translation>„%1“, aber %2, dann %3</translation>
    </message>
</context>
<context>
    <name>chant::MainFrame</name>
    <message>
        <source>Chant data entry</source>
        <translation>Dateneingabe für Gesänge</translation>
    </message>
    <message>
        <source>&amp;%1 %2</source>
        <translation>&amp;%1 %2</translation>
    </message>
</context>
<context>
    <name>chant::MeiFacsimile</name>
    <message>
        <source>more than %1 surfaces: left out</source>
        <translation>mehr als %1 Flächen (surface): ausgelassen</translation>
    </message>
    <message>
        <source>zone &quot;%1&quot; has no rectangle of whole pixels: left out</source>
        <translation>Zone „%1“ hat kein Rechteck aus ganzen Pixeln: ausgelassen</translation>
    </message>
    <message>
        <source>@facs points at &quot;%1&quot;, which is no zone of the facsimile: left out</source>
        <translation>@facs zeigt auf „%1“, das keine Zone des Faksimiles ist: ausgelassen</translation>
    </message>
    <message>
        <source>and %1 more @facs pointing at no zone</source>
        <translation>und %1 weitere @facs, die auf keine Zone zeigen</translation>
    </message>
    <message>
        <source>1 surface of the facsimile tied to no chant: left out</source>
        <translation>1 Fläche (surface) des Faksimiles gehört zu keinem Gesang: ausgelassen</translation>
    </message>
    <message>
        <source>%1 surfaces of the facsimile tied to no chant: left out</source>
        <translation>%1 Flächen (surface) des Faksimiles gehören zu keinem Gesang: ausgelassen</translation>
    </message>
</context>
<context>
    <name>chant::MeiReader</name>
    <message>
        <source>element &lt;%1&gt; has no place in a chant: left out</source>
        <translation>Element &lt;%1&gt; hat keinen Platz in einem Gesang: ausgelassen</translation>
    </message>
    <message>
        <source>more than %1 syllables, neumes and notes in one file</source>
        <translation>mehr als %1 Silben, Neumen und Noten in einer Datei</translation>
    </message>
    <message>
        <source>more than %1 works and annotated neumes in the header</source>
        <translation>mehr als %1 Werke und kommentierte Neumen im Kopf</translation>
    </message>
    <message>
        <source>elements nested more than %1 deep</source>
        <translation>Elemente tiefer als %1 verschachtelt</translation>
    </message>
    <message>
        <source>an &lt;annot&gt; that points at no neume: left out</source>
        <translation>ein &lt;annot&gt;, das auf keine Neume zeigt: ausgelassen</translation>
    </message>
    <message>
        <source>more than 8 &lt;annot&gt; for one neume: left out</source>
        <translation>mehr als 8 &lt;annot&gt; für eine Neume: ausgelassen</translation>
    </message>
    <message>
        <source>more than %1 chants (&lt;mdiv&gt;)</source>
        <translation>mehr als %1 Gesänge (&lt;mdiv&gt;)</translation>
    </message>
    <message>
        <source>more than %1 syllables in a chant</source>
        <translation>mehr als %1 Silben in einem Gesang</translation>
    </message>
    <message>
        <source>a second &lt;syl&gt; in one syllable: its text is joined to the first</source>
        <translation>ein zweites &lt;syl&gt; in einer Silbe: sein Text wird an den ersten angefügt</translation>
    </message>
    <message>
        <source>&lt;nc&gt; interval @intm=&quot;%1&quot; is not one MEI has: read as &quot;?&quot;</source>
        <translation>&lt;nc&gt;-Intervall @intm=&quot;%1&quot; gibt es in MEI nicht: als &quot;?&quot; gelesen</translation>
    </message>
    <message>
        <source>significant letter &quot;%1&quot; (&lt;signifLet&gt;) has no place in a chant: left out</source>
        <translation>Zusatzbuchstabe „%1“ (&lt;signifLet&gt;) hat keinen Platz in einem Gesang: ausgelassen</translation>
    </message>
    <message>
        <source>more than %1 notes in a neume</source>
        <translation>mehr als %1 Noten in einer Neume</translation>
    </message>
    <message>
        <source>&lt;nc&gt; pitch %1%2 lies outside the letters a..p: the note has no letter</source>
        <translation>&lt;nc&gt;-Tonhöhe %1%2 liegt außerhalb der Buchstaben a..p: die Note hat keinen Buchstaben</translation>
    </message>
    <message>
        <source>&lt;nc&gt; placed only by @loc: the note has no letter</source>
        <translation>&lt;nc&gt; nur durch @loc gesetzt: die Note hat keinen Buchstaben</translation>
    </message>
    <message>
        <source>more than %1 neumes in a syllable</source>
        <translation>mehr als %1 Neumen in einer Silbe</translation>
    </message>
    <message>
        <source>&lt;neume&gt; of %1 notes: no neume type fits its notes; read without a type</source>
        <translation>&lt;neume&gt; aus %1 Noten: kein Neumentyp passt zu ihren Noten; ohne Typ gelesen</translation>
    </message>
    <message>
        <source>&lt;neume&gt; %1 names no neume type of the catalogue, and none fits its notes; read without a type</source>
        <translation>&lt;neume&gt; %1 nennt keinen Neumentyp des Katalogs, und keiner passt zu ihren Noten; ohne Typ gelesen</translation>
    </message>
    <message>
        <source>&lt;annot&gt; detail &quot;%1&quot; is no detail of the neume&apos;s type: left out</source>
        <translation>&lt;annot&gt;-Detail „%1“ ist kein Detail des Neumentyps: ausgelassen</translation>
    </message>
    <message>
        <source>&lt;annot&gt; of type &quot;%1&quot; has no place in a chant: left out</source>
        <translation>&lt;annot&gt; vom Typ „%1“ hat keinen Platz in einem Gesang: ausgelassen</translation>
    </message>
    <message>
        <source>&lt;neume&gt; with more than one sign of its own: only the first kept</source>
        <translation>&lt;neume&gt; mit mehr als einem eigenen Zeichen: nur das erste bleibt</translation>
    </message>
    <message>
        <source>&lt;nc&gt; with more than one significant letter or episema: only the first kept</source>
        <translation>&lt;nc&gt; mit mehr als einem Zusatzbuchstaben oder Episem: nur das erste bleibt</translation>
    </message>
    <message>
        <source>&lt;nc&gt; %1 of a neume: a mark beyond note %2 has no place: left out</source>
        <translation>&lt;nc&gt; %1 einer Neume: ein Zeichen nach Note %2 hat keinen Platz: ausgelassen</translation>
    </message>
    <message>
        <source>expected an MEI file: the first element is &lt;%1&gt;, not &lt;mei&gt;</source>
        <translation>erwartet eine MEI-Datei: das erste Element ist &lt;%1&gt;, nicht &lt;mei&gt;</translation>
    </message>
    <message>
        <source>not well-formed XML: %1</source>
        <translation>kein wohlgeformtes XML: %1</translation>
    </message>
    <message>
        <source>expected an MEI file: no &lt;mei&gt; element</source>
        <translation>erwartet eine MEI-Datei: kein &lt;mei&gt;-Element</translation>
    </message>
    <message>
        <source>holds no chant: no &lt;mdiv&gt; with music</source>
        <translation>enthält keinen Gesang: kein &lt;mdiv&gt; mit Musik</translation>
    </message>
    <message>
        <source>a property longer than %1 characters: left out</source>
        <translation>eine Eigenschaft länger als %1 Zeichen: ausgelassen</translation>
    </message>
    <message>
        <source>the %1 of a work is given twice: the second is left out</source>
        <translation>%1 eines Werks ist zweimal angegeben: die zweite Angabe wird ausgelassen</translation>
    </message>
    <message>
        <source>a work has more than %1 properties: the rest are left out</source>
        <translation>ein Werk hat mehr als %1 Eigenschaften: die übrigen werden ausgelassen</translation>
    </message>
</context>
<context>
    <name>chant::MeiTable</name>
    <message>
        <source>expected a note&apos;s shape (&quot;.&quot;, tilt=, con=, curve=, s-shape=, oriscus, strophicus, quilisma joined by &quot;+&quot;), found &quot;%1&quot;</source>
        <translation>erwartet die Form einer Note (&quot;.&quot;, tilt=, con=, curve=, s-shape=, oriscus, strophicus, quilisma, verbunden durch &quot;+&quot;), gefunden „%1“</translation>
    </message>
    <message>
        <source>expected UTF-8 text</source>
        <translation>erwartet UTF-8-Text</translation>
    </message>
    <message>
        <source>a name in double quotes does not end</source>
        <translation>ein Name in Anführungszeichen endet nicht</translation>
    </message>
    <message>
        <source>expected &quot;type NAME MEITYPE NOTE...&quot;</source>
        <translation>erwartet „type NAME MEITYP NOTE...“</translation>
    </message>
    <message>
        <source>type &quot;%1&quot; or its MEI value is given twice</source>
        <translation>Typ „%1“ oder sein MEI-Wert ist zweimal angegeben</translation>
    </message>
    <message>
        <source>expected &quot;contour NAME DIRECTIONS&quot;</source>
        <translation>erwartet „contour NAME RICHTUNGEN“</translation>
    </message>
    <message>
        <source>expected a direction u, d or s, found &quot;%1&quot;</source>
        <translation>erwartet eine Richtung u, d oder s, gefunden „%1“</translation>
    </message>
    <message>
        <source>expected &quot;type&quot; or &quot;contour&quot;, found &quot;%1&quot;</source>
        <translation>erwartet „type“ oder „contour“, gefunden „%1“</translation>
    </message>
</context>
<context>
    <name>chant::MeiWriter</name>
    <message>
        <source>1 character that XML cannot hold (control characters) written as U+FFFD</source>
        <translation>1 Zeichen, das XML nicht fassen kann (Steuerzeichen), als U+FFFD geschrieben</translation>
    </message>
    <message>
        <source>%1 characters that XML cannot hold (control characters) written as U+FFFD</source>
        <translation>%1 Zeichen, die XML nicht fassen kann (Steuerzeichen), als U+FFFD geschrieben</translation>
    </message>
    <message>
        <source>1 note with a relative position outside the ten symbols written without @intm</source>
        <translation>1 Note mit einer relativen Lage außerhalb der zehn Zeichen ohne @intm geschrieben</translation>
    </message>
    <message>
        <source>%1 notes with a relative position outside the ten symbols written without @intm</source>
        <translation>%1 Noten mit einer relativen Lage außerhalb der zehn Zeichen ohne @intm geschrieben</translation>
    </message>
    <message>
        <source>1 note with a length outside Normal, Long and Short written as Normal</source>
        <translation>1 Note mit einer Länge außer Normal, Long und Short als Normal geschrieben</translation>
    </message>
    <message>
        <source>%1 notes with a length outside Normal, Long and Short written as Normal</source>
        <translation>%1 Noten mit einer Länge außer Normal, Long und Short als Normal geschrieben</translation>
    </message>
    <message>
        <source>1 zone on a page the facsimile does not have left out</source>
        <translation>1 Zone auf einer Seite, die das Faksimile nicht hat, ausgelassen</translation>
    </message>
    <message>
        <source>%1 zones on a page the facsimile does not have left out</source>
        <translation>%1 Zonen auf einer Seite, die das Faksimile nicht hat, ausgelassen</translation>
    </message>
    <message>
        <source>the MEI table has no line for %1: written without the notes&apos; shapes</source>
        <translation>die MEI-Tabelle hat keine Zeile für %1: ohne die Formen der Noten geschrieben</translation>
    </message>
</context>
<context>
    <name>chant::Midi</name>
    <message>
        <source>chant %1 (%2): 1 note without a letter is a rest</source>
        <translation>Gesang %1 (%2): 1 Note ohne Tonbuchstaben ist eine Pause</translation>
    </message>
    <message>
        <source>chant %1 (%2): %3 notes without a letter are rests</source>
        <translation>Gesang %1 (%2): %3 Noten ohne Tonbuchstaben sind Pausen</translation>
    </message>
</context>
<context>
    <name>chant::MidiExport</name>
    <message>
        <source>No chant to export</source>
        <translation>Kein Gesang zum Exportieren</translation>
    </message>
    <message>
        <source>Export MIDI</source>
        <translation>MIDI exportieren</translation>
    </message>
    <message>
        <source>MIDI files (*.mid *.midi);;Any files (*)</source>
        <translation>MIDI-Dateien (*.mid *.midi);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>%1 was written; it could not hold everything:</source>
        <translation>%1 wurde geschrieben; es konnte nicht alles aufnehmen:</translation>
    </message>
</context>
<context>
    <name>chant::NabcDescriptor</name>
    <message>
        <source>the end</source>
        <translation>dem Ende</translation>
    </message>
    <message>
        <source>expected a basic glyph (vi, pu, ta, cl, pe, ...) at %1</source>
        <translation>erwartet eine Grundglyphe (vi, pu, ta, cl, pe, ...) bei %1</translation>
    </message>
    <message>
        <source>expected a number of repetitions after &quot;%1&quot;</source>
        <translation>erwartet eine Anzahl von Wiederholungen nach „%1“</translation>
    </message>
    <message>
        <source>expected a significant letter and its position at %1</source>
        <translation>erwartet einen Zusatzbuchstaben und seine Stellung bei %1</translation>
    </message>
    <message>
        <source>more than %1 descriptors in one snippet</source>
        <translation>mehr als %1 Beschreibungen in einem Abschnitt</translation>
    </message>
</context>
<context>
    <name>chant::NabcTable</name>
    <message>
        <source>a name in double quotes has no closing quote</source>
        <translation>einem Namen in Anführungszeichen fehlt das schließende Anführungszeichen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an NABC glyph: %2</source>
        <translation>„%1“ ist keine NABC-Glyphe: %2</translation>
    </message>
    <message>
        <source>expected a glyph</source>
        <translation>erwartet eine Glyphe</translation>
    </message>
    <message>
        <source>expected &quot;plain&quot;, a plain detail (c, t, ep, long) and what it adds</source>
        <translation>erwartet „plain“, ein einfaches Detail (c, t, ep, long) und was es hinzufügt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no plain detail: expected c, t, ep or long</source>
        <translation>„%1“ ist kein einfaches Detail: erwartet c, t, ep oder long</translation>
    </message>
    <message>
        <source>plain detail &quot;%1&quot; is given twice</source>
        <translation>einfaches Detail „%1“ ist zweimal angegeben</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither a significant letter with its position (lsc3) nor a glyph modifier (-, S, G, M, &gt;, ~)</source>
        <translation>„%1“ ist weder ein Zusatzbuchstabe mit seiner Stellung (lsc3) noch ein Glyphenmodifikator (-, S, G, M, &gt;, ~)</translation>
    </message>
    <message>
        <source>expected &quot;type&quot;, a type name and its glyph</source>
        <translation>erwartet „type“, einen Typnamen und seine Glyphe</translation>
    </message>
    <message>
        <source>the type name is empty</source>
        <translation>der Typname ist leer</translation>
    </message>
    <message>
        <source>expected &quot;liquescent&quot;, &quot;quilisma&quot;, &quot;detail&quot; or &quot;plain&quot;, got &quot;%1&quot;</source>
        <translation>erwartet „liquescent“, „quilisma“, „detail“ oder „plain“, erhalten „%1“</translation>
    </message>
    <message>
        <source>&quot;detail&quot; needs a detail name and a glyph</source>
        <translation>„detail“ braucht einen Detailnamen und eine Glyphe</translation>
    </message>
    <message>
        <source>&quot;plain&quot; needs a plain detail and a glyph (or none)</source>
        <translation>„plain“ braucht ein einfaches Detail und eine Glyphe (oder none)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs a glyph</source>
        <translation>„%1“ braucht eine Glyphe</translation>
    </message>
    <message>
        <source>named detail &quot;%1&quot; is given twice</source>
        <translation>benanntes Detail „%1“ ist zweimal angegeben</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is given twice</source>
        <translation>„%1“ ist zweimal angegeben</translation>
    </message>
    <message>
        <source>type &quot;%1&quot; is given twice</source>
        <translation>Typ „%1“ ist zweimal angegeben</translation>
    </message>
    <message>
        <source>expected &quot;glyph&quot;, a basic glyph (st, qi, ...) and the type it is read as (or none)</source>
        <translation>erwartet „glyph“, eine Grundglyphe (st, qi, ...) und den Typ, als der sie gelesen wird (oder none)</translation>
    </message>
    <message>
        <source>expected &quot;modifier&quot;, a glyph modifier (S G M - &gt; &lt; ~) and what it sets (liquescent, quilisma, c, t, ep, long)</source>
        <translation>erwartet „modifier“, einen Glyphenmodifikator (S G M - &gt; &lt; ~) und was er setzt (liquescent, quilisma, c, t, ep, long)</translation>
    </message>
    <message>
        <source>expected &quot;punctis&quot;, a shape letter (- t u v w x y z q n), a type and what it sets</source>
        <translation>erwartet „punctis“, einen Formbuchstaben (- t u v w x y z q n), einen Typ und was er setzt</translation>
    </message>
    <message>
        <source>expected &quot;%1&quot;, a type, a count (or none) and the type it becomes</source>
        <translation>erwartet „%1“, einen Typ, eine Anzahl (oder none) und den Typ, der daraus wird</translation>
    </message>
    <message>
        <source>the table is not UTF-8 text</source>
        <translation>die Tabelle ist kein UTF-8-Text</translation>
    </message>
    <message>
        <source>a carriage return without a line feed: expected lines ending in a line feed</source>
        <translation>ein Wagenrücklauf ohne Zeilenvorschub: erwartet Zeilen, die mit einem Zeilenvorschub enden</translation>
    </message>
    <message>
        <source>expected &quot;type&quot;, &quot;plain&quot; or a rule (glyph, modifier, punctis, subpunctis, prepunctis) at the start of the line, got &quot;%1&quot;</source>
        <translation>erwartet „type“, „plain“ oder eine Regel (glyph, modifier, punctis, subpunctis, prepunctis) am Anfang der Zeile, erhalten „%1“</translation>
    </message>
    <message>
        <source>the table gives no neume type (expected lines such as &quot;type virga vi&quot;)</source>
        <translation>die Tabelle nennt keinen Neumentyp (erwartet Zeilen wie „type virga vi“)</translation>
    </message>
    <message>
        <source>line %1: the catalogue has no neume type &quot;%2&quot;</source>
        <translation>Zeile %1: der Katalog hat keinen Neumentyp „%2“</translation>
    </message>
</context>
<context>
    <name>chant::Navigation</name>
    <message>
        <source>Fast backward: no verse begins before syllable %1.</source>
        <translation>Schnell zurück: Vor Silbe %1 beginnt kein Vers.</translation>
    </message>
    <message>
        <source>Fast forward: no verse begins after syllable %1.</source>
        <translation>Schnell vor: Nach Silbe %1 beginnt kein Vers.</translation>
    </message>
</context>
<context>
    <name>chant::NeumeDetails</name>
    <message>
        <source>Only the first seven notes are shown</source>
        <translation>Nur die ersten sieben Noten werden gezeigt</translation>
    </message>
    <message>
        <source>Only one sort of length entry please</source>
        <translation>Bitte nur eine Art der Längenangabe</translation>
    </message>
    <message>
        <source>Only one sort of pitch entry please</source>
        <translation>Bitte nur eine Art der Tonhöhenangabe</translation>
    </message>
</context>
<context>
    <name>chant::NeumeDetailsDialog</name>
    <message>
        <source>Neume Details</source>
        <translation>Neumendetails</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Noten</translation>
    </message>
    <message>
        <source>Other Length</source>
        <translation>Andere Länge</translation>
    </message>
    <message>
        <source>Note/end of interval</source>
        <translation>Note/Intervallende</translation>
    </message>
    <message>
        <source>Other Interval</source>
        <translation>Sonderintervall</translation>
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
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>%1: the note is higher than the one before (+)</source>
        <translation>%1: die Note liegt höher als die vorige (+)</translation>
    </message>
    <message>
        <source>%1: the note is at the same pitch as the one before (=)</source>
        <translation>%1: die Note liegt so hoch wie die vorige (=)</translation>
    </message>
    <message>
        <source>%1: the note is lower than the one before (-)</source>
        <translation>%1: die Note liegt tiefer als die vorige (-)</translation>
    </message>
    <message>
        <source>%1: the note is a leap lower than the one before (--)</source>
        <translation>%1: die Note liegt einen Sprung tiefer als die vorige (--)</translation>
    </message>
    <message>
        <source>%1: a semitone: a note higher becomes .5+, a note lower .5-</source>
        <translation>%1: ein Halbton: eine höhere Note wird .5+, eine tiefere .5-</translation>
    </message>
    <message>
        <source>%1: the note is long</source>
        <translation>%1: die Note ist lang</translation>
    </message>
    <message>
        <source>No interval code</source>
        <translation>Kein Intervallcode</translation>
    </message>
    <message>
        <source>NABC: %1, kept from the import</source>
        <translation>NABC: %1, aus dem Import bewahrt</translation>
    </message>
</context>
<context>
    <name>chant::NeumeEntry</name>
    <message>
        <source>Did you mean to replace neume number %1</source>
        <translation>Wollten Sie Neume Nummer %1 ersetzen</translation>
    </message>
</context>
<context>
    <name>chant::NoteEntryWindow</name>
    <message>
        <source>&quot;%1&quot; but %2 then %3</source>
        <translation>„%1“, aber %2, dann %3</translation>
    </message>
    <message>
        <source>(note entry)</source>
        <translation>(Noteneingabe)</translation>
    </message>
    <message>
        <source>%1 (note entry)</source>
        <translation>%1 (Noteneingabe)</translation>
    </message>
    <message>
        <source>%1 proposed from the source, not accepted yet</source>
        <translation>%1 aus der Quelle vorgeschlagen, noch nicht übernommen</translation>
    </message>
</context>
<context>
    <name>chant::NoteLengths</name>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Lang</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Kurz</translation>
    </message>
</context>
<context>
    <name>chant::PageImages</name>
    <message>
        <source>The image %1 is missing.</source>
        <translation>Das Bild %1 fehlt.</translation>
    </message>
    <message>
        <source>The image %1 could not be fetched: %2</source>
        <translation>Das Bild %1 konnte nicht abgerufen werden: %2</translation>
    </message>
    <message>
        <source>%1 could not be fetched: %2</source>
        <translation>%1 konnte nicht abgerufen werden: %2</translation>
    </message>
    <message>
        <source>The image has %1 × %2 pixels, more than the %3 million pixels a page may have.</source>
        <translation>Das Bild hat %1 × %2 Pixel, mehr als die %3 Millionen Pixel, die eine Seite haben darf.</translation>
    </message>
    <message>
        <source>The image is incomplete: its file ends after %1 of its %2 rows.</source>
        <translation>Das Bild ist unvollständig: seine Datei endet nach %1 seiner %2 Zeilen.</translation>
    </message>
    <message>
        <source>There is no memory to read the image.</source>
        <translation>Es ist kein Speicher frei, um das Bild zu lesen.</translation>
    </message>
    <message>
        <source>The image is incomplete: its file ends before any of its rows.</source>
        <translation>Das Bild ist unvollständig: seine Datei endet vor seiner ersten Zeile.</translation>
    </message>
    <message>
        <source>The image cannot be read: %1.</source>
        <translation>Das Bild kann nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>The image is damaged after %1 of its %2 rows: %3.</source>
        <translation>Das Bild ist nach %1 seiner %2 Zeilen beschädigt: %3.</translation>
    </message>
    <message>
        <source>The image is incomplete: its file ends before the picture does.</source>
        <translation>Das Bild ist unvollständig: seine Datei endet vor dem Ende des Bildes.</translation>
    </message>
    <message>
        <source>The image %1 cannot be opened: it is not a regular file.</source>
        <translation>Das Bild %1 kann nicht geöffnet werden: es ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>The image %1 cannot be opened: %2</source>
        <translation>Das Bild %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>The image %1 cannot be shown.</source>
        <translation>Das Bild %1 kann nicht gezeigt werden.</translation>
    </message>
    <message>
        <source>%1 is no image this program can show: %2</source>
        <translation>%1 ist kein Bild, das dieses Programm zeigen kann: %2</translation>
    </message>
    <message>
        <source>it took longer than %1 seconds</source>
        <translation>es dauerte länger als %1 Sekunden</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>es ist größer als %1 MB</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>The image %1 is not opened: it lies outside the folder of the chant file, %2, and was not chosen here. Choose it with Add Images to show it.</source>
        <translation>Das Bild %1 wird nicht geöffnet: es liegt außerhalb des Ordners der Gesangsdatei, %2, und wurde hier nicht gewählt. Wählen Sie es mit „Bilder hinzufügen“, um es zu zeigen.</translation>
    </message>
</context>
<context>
    <name>chant::Palette</name>
    <message>
        <source>episema on the first note</source>
        <translation>Episem auf der ersten Note</translation>
    </message>
    <message>
        <source>episema on the last note</source>
        <translation>Episem auf der letzten Note</translation>
    </message>
    <message>
        <source>episema on the virga</source>
        <translation>Episem auf der Virga</translation>
    </message>
    <message>
        <source>double episema</source>
        <translation>doppeltes Episem</translation>
    </message>
    <message>
        <source>episemata on both notes</source>
        <translation>Episemata auf beiden Noten</translation>
    </message>
    <message>
        <source>with tractulus notes</source>
        <translation>mit Tractulus-Noten</translation>
    </message>
    <message>
        <source>quadratus</source>
        <translation>quadratus</translation>
    </message>
    <message>
        <source>joined</source>
        <translation>verbunden</translation>
    </message>
    <message>
        <source>initio debilis</source>
        <translation>initio debilis</translation>
    </message>
    <message>
        <source>liquescent</source>
        <translation>liqueszent</translation>
    </message>
    <message>
        <source>with quilisma</source>
        <translation>mit Quilisma</translation>
    </message>
    <message>
        <source>c (celeriter)</source>
        <translation>c (celeriter)</translation>
    </message>
    <message>
        <source>t (tenete)</source>
        <translation>t (tenete)</translation>
    </message>
    <message>
        <source>episema</source>
        <translation>Episem</translation>
    </message>
    <message>
        <source>long</source>
        <translation>lang</translation>
    </message>
</context>
<context>
    <name>chant::PlaybackCommands</name>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Abspielen</translation>
    </message>
    <message>
        <source>Play the chant from the selected syllable (F5)</source>
        <translation>Den Gesang ab der gewählten Silbe abspielen (F5)</translation>
    </message>
    <message>
        <source>St&amp;op</source>
        <translation>Sto&amp;ppen</translation>
    </message>
    <message>
        <source>Stop playing (Esc)</source>
        <translation>Das Abspielen anhalten (Esc)</translation>
    </message>
    <message>
        <source>No chant to play</source>
        <translation>Kein Gesang zum Abspielen</translation>
    </message>
</context>
<context>
    <name>chant::PlaybackToolBar</name>
    <message>
        <source>Playback</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Tempo:</source>
        <translation>Tempo:</translation>
    </message>
    <message>
        <source> a minute</source>
        <translation> pro Minute</translation>
    </message>
    <message>
        <source>Normal notes (beats) a minute</source>
        <translation>Normale Noten (Schläge) pro Minute</translation>
    </message>
    <message>
        <source>Transpose:</source>
        <translation>Transponieren:</translation>
    </message>
    <message>
        <source> semitones</source>
        <translation> Halbtöne</translation>
    </message>
    <message>
        <source>Semitones up or down from the letters&apos; pitches (a = 220 Hz)</source>
        <translation>Halbtöne auf- oder abwärts von den Tonhöhen der Buchstaben (a = 220 Hz)</translation>
    </message>
    <message>
        <source>B flat</source>
        <translation>B statt H</translation>
    </message>
    <message>
        <source>Sing every b and i of the chant as B flat</source>
        <translation>Jedes b und i des Gesangs als B (statt H) singen</translation>
    </message>
</context>
<context>
    <name>chant::PrintJobs</name>
    <message>
        <source>Printed to %1</source>
        <translation>Gedruckt in %1</translation>
    </message>
</context>
<context>
    <name>chant::Program</name>
    <message>
        <source>The program cannot work without a neume catalogue and ends now.</source>
        <translation>Ohne Neumenkatalog kann das Programm nicht arbeiten und wird jetzt beendet.</translation>
    </message>
    <message>
        <source>Propose Lette&amp;rs...</source>
        <translation>Tonbuchstaben &amp;vorschlagen...</translation>
    </message>
</context>
<context>
    <name>chant::PropertiesFile</name>
    <message>
        <source>expected KEY &quot;VALUE&quot;, found more after the value</source>
        <translation>erwartet SCHLÜSSEL „WERT“, nach dem Wert folgt noch mehr</translation>
    </message>
    <message>
        <source>&quot;\%1&quot; is no escape (expected \&quot; \\ \n \r or \t)</source>
        <translation>„\%1“ ist keine Escape-Folge (erwartet \&quot; \\ \n \r oder \t)</translation>
    </message>
    <message>
        <source>a text in quotes does not end</source>
        <translation>ein Text in Anführungszeichen endet nicht</translation>
    </message>
    <message>
        <source>is not UTF-8 text</source>
        <translation>ist kein UTF-8-Text</translation>
    </message>
    <message>
        <source>the line is longer than %1 characters</source>
        <translation>die Zeile ist länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>expected &quot;%1&quot;, found &quot;%2&quot;</source>
        <translation>erwartet „%1“, gefunden „%2“</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>ist leer</translation>
    </message>
    <message>
        <source>expected &quot;chant NUMBER&quot; with a number from 1 to %1</source>
        <translation>erwartet „chant NUMMER“ mit einer Nummer von 1 bis %1</translation>
    </message>
    <message>
        <source>chant %1 was given before</source>
        <translation>Gesang %1 wurde schon zuvor angegeben</translation>
    </message>
    <message>
        <source>the chant file has no chant %1: its properties are left out</source>
        <translation>die Gesangsdatei hat keinen Gesang %1: seine Eigenschaften werden ausgelassen</translation>
    </message>
    <message>
        <source>expected &quot;chant NUMBER&quot; before &quot;%1&quot;</source>
        <translation>erwartet „chant NUMMER“ vor „%1“</translation>
    </message>
    <message>
        <source>expected a field (siglum, folio, ..., notes) or &quot;pair&quot;, found &quot;%1&quot;</source>
        <translation>erwartet ein Feld (siglum, folio, ..., notes) oder „pair“, gefunden „%1“</translation>
    </message>
    <message>
        <source>expected pair &quot;KEY&quot; &quot;VALUE&quot;</source>
        <translation>erwartet pair „SCHLÜSSEL“ „WERT“</translation>
    </message>
    <message>
        <source>expected %1 &quot;VALUE&quot;</source>
        <translation>erwartet %1 „WERT“</translation>
    </message>
    <message>
        <source>the key of a pair is empty</source>
        <translation>der Schlüssel eines Paars ist leer</translation>
    </message>
    <message>
        <source>the key is longer than %1 characters</source>
        <translation>der Schlüssel ist länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>the value is empty</source>
        <translation>der Wert ist leer</translation>
    </message>
    <message>
        <source>the value is longer than %1 characters</source>
        <translation>der Wert ist länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>a chant has more than %1 entries</source>
        <translation>ein Gesang hat mehr als %1 Einträge</translation>
    </message>
    <message>
        <source>the field &quot;%1&quot; was given before</source>
        <translation>das Feld „%1“ wurde schon zuvor angegeben</translation>
    </message>
</context>
<context>
    <name>chant::PropertyFilterBar</name>
    <message>
        <source>&amp;Genre:</source>
        <translation>&amp;Gattung:</translation>
    </message>
    <message>
        <source>Any genre</source>
        <translation>Jede Gattung</translation>
    </message>
    <message>
        <source>Mo&amp;de:</source>
        <translation>Mo&amp;dus:</translation>
    </message>
    <message>
        <source>Any mode</source>
        <translation>Jeder Modus</translation>
    </message>
    <message>
        <source>F&amp;east:</source>
        <translation>F&amp;est:</translation>
    </message>
    <message>
        <source>Any feast</source>
        <translation>Jedes Fest</translation>
    </message>
</context>
<context>
    <name>chant::ProposalReview</name>
    <message>
        <source>No chant to propose letters for</source>
        <translation>Kein Gesang, für den Tonbuchstaben vorgeschlagen werden könnten</translation>
    </message>
    <message>
        <source>Propose letters from a heighted source of this chant: a GABC score, an MEI file with pitches, or a line of Volpiano.</source>
        <translation>Tonbuchstaben aus einer diastematischen Quelle dieses Gesangs vorschlagen: einer GABC-Partitur, einer MEI-Datei mit Tonhöhen oder einer Zeile Volpiano.</translation>
    </message>
    <message>
        <source>From a &amp;File...</source>
        <translation>Aus einer &amp;Datei...</translation>
    </message>
    <message>
        <source>&amp;Paste Volpiano...</source>
        <translation>Volpiano &amp;einfügen...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Propose Letters From</source>
        <translation>Tonbuchstaben vorschlagen aus</translation>
    </message>
    <message>
        <source>Heighted sources (*.gabc *.mei *.txt *.volpiano);;Any files (*)</source>
        <translation>Diastematische Quellen (*.gabc *.mei *.txt *.volpiano);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The Volpiano of this chant, as the Cantus Database writes it (1---...):</source>
        <translation>Das Volpiano dieses Gesangs, wie die Cantus-Datenbank es schreibt (1---...):</translation>
    </message>
    <message>
        <source>This is no Volpiano: a line begins with the clef 1 and holds notes and dashes (1---f--g-h---4).</source>
        <translation>Das ist kein Volpiano: Eine Zeile beginnt mit dem Schlüssel 1 und enthält Noten und Striche (1---f--g-h---4).</translation>
    </message>
    <message>
        <source>the pasted Volpiano</source>
        <translation>das eingefügte Volpiano</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>%1 (%2, chant %3 of %4)</source>
        <translation>%1 (%2, Gesang %3 von %4)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>1 accepted letter disagrees with its neume: Check Letters (Ctrl+L) lists what still disagrees.</source>
        <translation>1 übernommener Tonbuchstabe widerspricht seiner Neume: Tonbuchstaben prüfen (Strg+L) listet auf, was noch widerspricht.</translation>
    </message>
    <message>
        <source>%1 accepted letters disagree with their neumes: Check Letters (Ctrl+L) lists what still disagrees.</source>
        <translation>%1 übernommene Tonbuchstaben widersprechen ihren Neumen: Tonbuchstaben prüfen (Strg+L) listet auf, was noch widerspricht.</translation>
    </message>
</context>
<context>
    <name>chant::ProposalReviewWindow</name>
    <message>
        <source>Proposed Letters</source>
        <translation>Vorgeschlagene Tonbuchstaben</translation>
    </message>
    <message>
        <source>Syllable</source>
        <translation>Silbe</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Tonbuchstaben</translation>
    </message>
    <message>
        <source>Agree</source>
        <translation>Stimmen</translation>
    </message>
    <message>
        <source>Disagree</source>
        <translation>Widersprechen</translation>
    </message>
    <message>
        <source>No source note</source>
        <translation>Ohne Quellnote</translation>
    </message>
    <message>
        <source>&amp;Disagreements:</source>
        <translation>&amp;Widersprüche:</translation>
    </message>
    <message>
        <source>Accept &amp;All</source>
        <translation>&amp;Alle übernehmen</translation>
    </message>
    <message>
        <source>Accept this &amp;Syllable</source>
        <translation>Diese &amp;Silbe übernehmen</translation>
    </message>
    <message>
        <source>&amp;Reject</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>Leaves the selected syllable&apos;s proposed letters out</source>
        <translation>Lässt die vorgeschlagenen Tonbuchstaben der gewählten Silbe weg</translation>
    </message>
    <message>
        <source>Letters for &quot;%1&quot; from %2: %3 proposed (%4 agree, %5 disagree with their neumes), %6 notes without a source note, %7 letters already typed and kept.</source>
        <translation>Tonbuchstaben für „%1“ aus %2: %3 vorgeschlagen (%4 stimmen, %5 widersprechen ihren Neumen), %6 Noten ohne Note in der Quelle, %7 schon eingegebene Tonbuchstaben behalten.</translation>
    </message>
    <message>
        <source>syllable %1 &quot;%2&quot;, neume %3, note %4: %5 proposed, %6</source>
        <translation>Silbe %1 „%2“, Neume %3, Note %4: %5 vorgeschlagen, %6</translation>
    </message>
    <message>
        <source>Reading the source gave 1 warning (rest the mouse here to read it).</source>
        <translation>Beim Lesen der Quelle gab es 1 Warnung (die Maus hier ruhen lassen, um sie zu lesen).</translation>
    </message>
    <message>
        <source>Reading the source gave %1 warnings (rest the mouse here to read them).</source>
        <translation>Beim Lesen der Quelle gab es %1 Warnungen (die Maus hier ruhen lassen, um sie zu lesen).</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>The chant of these proposals is no longer loaded.</source>
        <translation>Der Gesang dieser Vorschläge ist nicht mehr geladen.</translation>
    </message>
</context>
<context>
    <name>chant::QtPrompter</name>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Stelle</translation>
    </message>
    <message>
        <source>and %1 more, not listed</source>
        <translation>und %1 weitere, hier nicht aufgeführt</translation>
    </message>
</context>
<context>
    <name>chant::Recovery</name>
    <message>
        <source>%1: the folder cannot be made</source>
        <translation>%1: Der Ordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>%1: the lock cannot be made</source>
        <translation>%1: Die Sperre kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>%1: no free name for a copy</source>
        <translation>%1: kein freier Name für eine Kopie</translation>
    </message>
    <message>
        <source>The recovery copy could not be written: %1</source>
        <translation>Die Wiederherstellungskopie konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>chants not yet saved to a file</source>
        <translation>noch nicht in einer Datei gespeicherten Gesängen</translation>
    </message>
    <message>
        <source>Unsaved changes to %1 from %2 were recovered</source>
        <translation>Ungespeicherte Änderungen an %1 von %2 wurden wiederhergestellt</translation>
    </message>
    <message>
        <source>not a recovery note: %1</source>
        <translation>keine Wiederherstellungsnotiz: %1</translation>
    </message>
    <message>
        <source>not a recovery note</source>
        <translation>keine Wiederherstellungsnotiz</translation>
    </message>
    <message>
        <source>the note names no chant file</source>
        <translation>die Notiz nennt keine Gesangsdatei</translation>
    </message>
    <message>
        <source>the note does not say when the copy was made</source>
        <translation>die Notiz sagt nicht, wann die Kopie gemacht wurde</translation>
    </message>
</context>
<context>
    <name>chant::RecoverySession</name>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>Decide &amp;later</source>
        <translation>&amp;Später entscheiden</translation>
    </message>
    <message>
        <source>The recovery copy could not be removed.
%1</source>
        <translation>Die Wiederherstellungskopie konnte nicht entfernt werden.
%1</translation>
    </message>
    <message>
        <source>recovery copy, line %1</source>
        <translation>Wiederherstellungskopie, Zeile %1</translation>
    </message>
    <message>
        <source>The recovered chants were read with %1 message(s):</source>
        <translation>Beim Lesen der geretteten Gesänge gab es %1 Meldung(en):</translation>
    </message>
    <message>
        <source>A recovery copy of unsaved changes could not be read. It was kept as %1.
%2</source>
        <translation>Eine Wiederherstellungskopie ungespeicherter Änderungen konnte nicht gelesen werden. Sie wurde als %1 aufbewahrt.
%2</translation>
    </message>
    <message>
        <source>Restored the chants not yet saved to a file</source>
        <translation>Die noch in keiner Datei gespeicherten Gesänge wurden wiederhergestellt</translation>
    </message>
    <message>
        <source>Restored the unsaved changes to %1</source>
        <translation>Die ungespeicherten Änderungen an %1 wurden wiederhergestellt</translation>
    </message>
    <message>
        <source>%1; not opened: %2</source>
        <translation>%1; nicht geöffnet: %2</translation>
    </message>
</context>
<context>
    <name>chant::Search</name>
    <message>
        <source>no neume type &quot;%1&quot; in the catalogue</source>
        <translation>kein Neumentyp „%1“ im Katalog</translation>
    </message>
    <message>
        <source>no neume names given</source>
        <translation>keine Neumennamen angegeben</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a relative position (one of %2, or * for any note)</source>
        <translation>„%1“ ist keine relative Lage (eine von %2 oder * für jede Note)</translation>
    </message>
    <message>
        <source>no relative positions given</source>
        <translation>keine relativen Lagen angegeben</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a letter with a pitch (a to p without j)</source>
        <translation>„%1“ ist kein Buchstabe mit Tonhöhe (a bis p ohne j)</translation>
    </message>
    <message>
        <source>no letters given</source>
        <translation>keine Buchstaben angegeben</translation>
    </message>
    <message>
        <source>the text to search for has no letters or digits</source>
        <translation>der gesuchte Text hat keine Buchstaben oder Ziffern</translation>
    </message>
</context>
<context>
    <name>chant::SearchPanel</name>
    <message>
        <source>text, e.g. kyrie eleison</source>
        <translation>Text, z. B. kyrie eleison</translation>
    </message>
    <message>
        <source>neume names, * for any one: pes * clivis</source>
        <translation>Neumennamen, * für eine beliebige: pes * clivis</translation>
    </message>
    <message>
        <source>relative positions, * for any one note: + + -</source>
        <translation>relative Lagen, * für eine beliebige Note: + + -</translation>
    </message>
    <message>
        <source>letters a to p: fgf</source>
        <translation>Tonbuchstaben a bis p: fgf</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Search &amp;by:</source>
        <translation>Suchen &amp;nach:</translation>
    </message>
    <message>
        <source>&amp;Query:</source>
        <translation>Such&amp;begriff:</translation>
    </message>
    <message>
        <source>&amp;Transposed</source>
        <translation>&amp;Transponiert</translation>
    </message>
    <message>
        <source>The same intervals at any pitch: fgf also finds cdc</source>
        <translation>Dieselben Intervalle auf jeder Tonhöhe: fgf findet auch cdc</translation>
    </message>
    <message>
        <source>Sea&amp;rch</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>No match.</source>
        <translation>Kein Treffer.</translation>
    </message>
    <message>
        <source>1 match.</source>
        <translation>1 Treffer.</translation>
    </message>
    <message>
        <source>%1 matches.</source>
        <translation>%1 Treffer.</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Neumes</source>
        <translation>Neumen</translation>
    </message>
    <message>
        <source>Contour</source>
        <translation>Kontur</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Tonbuchstaben</translation>
    </message>
    <message>
        <source>Search only the chants of this genre, mode and feast</source>
        <translation>Nur in den Gesängen dieser Gattung, dieses Modus und dieses Festes suchen</translation>
    </message>
</context>
<context>
    <name>chant::SearchResultModel</name>
    <message>
        <source>Chant</source>
        <translation>Gesang</translation>
    </message>
    <message>
        <source>Syllable</source>
        <translation>Silbe</translation>
    </message>
    <message>
        <source>Excerpt</source>
        <translation>Auszug</translation>
    </message>
</context>
<context>
    <name>chant::StaffDisplay</name>
    <message>
        <source>No chant to display</source>
        <translation>Kein Gesang zum Anzeigen</translation>
    </message>
    <message>
        <source>The printer could not be started; nothing was printed.</source>
        <translation>Der Drucker konnte nicht gestartet werden; es wurde nichts gedruckt.</translation>
    </message>
</context>
<context>
    <name>chant::StaffPictures</name>
    <message>
        <source>The chant is too long for one picture (%1 pixels high; at most %2).</source>
        <translation>Der Gesang ist zu lang für ein Bild (%1 Pixel hoch; höchstens %2).</translation>
    </message>
    <message>
        <source>The picture could not be encoded as PNG.</source>
        <translation>Das Bild konnte nicht als PNG kodiert werden.</translation>
    </message>
</context>
<context>
    <name>chant::StaffWindow</name>
    <message>
        <source>(staff)</source>
        <translation>(Notenlinien)</translation>
    </message>
</context>
<context>
    <name>chant::StaffWindows</name>
    <message>
        <source>Displa&amp;y Staff</source>
        <translation>Auf &amp;Notenlinien anzeigen</translation>
    </message>
    <message>
        <source>Pri&amp;nt Staff...</source>
        <translation>Notenlinien d&amp;rucken...</translation>
    </message>
</context>
<context>
    <name>chant::StatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>C&amp;ount:</source>
        <translation>&amp;Zählen:</translation>
    </message>
    <message>
        <source>Current chant</source>
        <translation>Aktueller Gesang</translation>
    </message>
    <message>
        <source>All chants</source>
        <translation>Alle Gesänge</translation>
    </message>
    <message>
        <source>Ex&amp;port CSV...</source>
        <translation>CSV e&amp;xportieren...</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Abschnitt</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Chant %1 &quot;%2&quot;</source>
        <translation>Gesang %1 „%2“</translation>
    </message>
    <message>
        <source>No chant is current.</source>
        <translation>Kein Gesang ist ausgewählt.</translation>
    </message>
    <message>
        <source>%1: %2 syllables, %3 neumes, %4 notes</source>
        <translation>%1: %2 Silben, %3 Neumen, %4 Noten</translation>
    </message>
    <message>
        <source>(no type)</source>
        <translation>(kein Typ)</translation>
    </message>
    <message>
        <source>The statistics could not be saved.
%1</source>
        <translation>Die Statistik konnte nicht gespeichert werden.
%1</translation>
    </message>
    <message>
        <source>totals</source>
        <translation>Summen</translation>
    </message>
    <message>
        <source>chants</source>
        <translation>Gesänge</translation>
    </message>
    <message>
        <source>syllables</source>
        <translation>Silben</translation>
    </message>
    <message>
        <source>neumes</source>
        <translation>Neumen</translation>
    </message>
    <message>
        <source>notes</source>
        <translation>Noten</translation>
    </message>
    <message>
        <source>lettered notes</source>
        <translation>Noten mit Tonbuchstaben</translation>
    </message>
    <message>
        <source>neume type</source>
        <translation>Neumentyp</translation>
    </message>
    <message>
        <source>liquescent</source>
        <translation>liqueszent</translation>
    </message>
    <message>
        <source>quilisma</source>
        <translation>Quilisma</translation>
    </message>
    <message>
        <source>detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>named detail</source>
        <translation>benanntes Detail</translation>
    </message>
    <message>
        <source>note mark</source>
        <translation>Notenzeichen</translation>
    </message>
    <message>
        <source>relative position</source>
        <translation>relative Lage</translation>
    </message>
    <message>
        <source>(other length text)</source>
        <translation>(anderer Längentext)</translation>
    </message>
    <message>
        <source>(unknown named detail)</source>
        <translation>(unbekanntes benanntes Detail)</translation>
    </message>
    <message>
        <source>(other)</source>
        <translation>(andere)</translation>
    </message>
    <message>
        <source>Count only the chants of this genre, mode and feast</source>
        <translation>Nur die Gesänge dieser Gattung, dieses Modus und dieses Festes zählen</translation>
    </message>
    <message>
        <source>%1 of %2 chants</source>
        <translation>%1 von %2 Gesängen</translation>
    </message>
</context>
<context>
    <name>chant::TypedSyllable</name>
    <message>
        <source>as syllable %1</source>
        <translation>als Silbe %1</translation>
    </message>
    <message>
        <source>into syllable %1</source>
        <translation>in Silbe %1</translation>
    </message>
    <message>
        <source>after syllable %1</source>
        <translation>nach Silbe %1</translation>
    </message>
    <message>
        <source>after syllable %1 “%2”</source>
        <translation>nach Silbe %1 „%2“</translation>
    </message>
</context>
<context>
    <name>chant::Volpiano</name>
    <message>
        <source>1 note without a letter left out: Volpiano writes pitches only (the contour export writes every note&apos;s direction)</source>
        <translation>1 Note ohne Buchstaben ausgelassen: Volpiano schreibt nur Tonhöhen (der Konturexport schreibt die Richtung jeder Note)</translation>
    </message>
    <message>
        <source>%1 notes without a letter left out: Volpiano writes pitches only (the contour export writes every note&apos;s direction)</source>
        <translation>%1 Noten ohne Buchstaben ausgelassen: Volpiano schreibt nur Tonhöhen (der Konturexport schreibt die Richtung jeder Note)</translation>
    </message>
    <message>
        <source>1 syllable without a lettered note written as 6------6</source>
        <translation>1 Silbe ohne Note mit Buchstaben als 6------6 geschrieben</translation>
    </message>
    <message>
        <source>%1 syllables without a lettered note written as 6------6</source>
        <translation>%1 Silben ohne Note mit Buchstaben als 6------6 geschrieben</translation>
    </message>
    <message>
        <source>1 note with a relative position outside the ten symbols written as n</source>
        <translation>1 Note mit einer relativen Lage außerhalb der zehn Zeichen als n geschrieben</translation>
    </message>
    <message>
        <source>%1 notes with a relative position outside the ten symbols written as n</source>
        <translation>%1 Noten mit einer relativen Lage außerhalb der zehn Zeichen als n geschrieben</translation>
    </message>
</context>
<context>
    <name>chant::VolpianoReader</name>
    <message>
        <source>Volpiano, line %1</source>
        <translation>Volpiano, Zeile %1</translation>
    </message>
    <message>
        <source>more than %1 syllables, or neumes in a syllable: the rest of the line is left out</source>
        <translation>mehr als %1 Silben oder Neumen in einer Silbe: der Rest der Zeile wird weggelassen</translation>
    </message>
    <message>
        <source>1 b flat (i) read as the letter i</source>
        <translation>1 b (i) als Tonbuchstabe i gelesen</translation>
    </message>
    <message>
        <source>%1 b flats (i) read as the letter i</source>
        <translation>%1 b (i) als Tonbuchstabe i gelesen</translation>
    </message>
    <message>
        <source>1 note outside a to p read without a letter</source>
        <translation>1 Note außerhalb von a bis p ohne Tonbuchstaben gelesen</translation>
    </message>
    <message>
        <source>%1 notes outside a to p read without a letter</source>
        <translation>%1 Noten außerhalb von a bis p ohne Tonbuchstaben gelesen</translation>
    </message>
    <message>
        <source>1 flat sign left out</source>
        <translation>1 Be-Vorzeichen weggelassen</translation>
    </message>
    <message>
        <source>%1 flat signs left out</source>
        <translation>%1 Be-Vorzeichen weggelassen</translation>
    </message>
    <message>
        <source>larger than %1 MB: no Volpiano</source>
        <translation>größer als %1 MB: kein Volpiano</translation>
    </message>
    <message>
        <source>column %1: &quot;%2&quot; is no Volpiano</source>
        <translation>Spalte %1: „%2“ ist kein Volpiano</translation>
    </message>
    <message>
        <source>more than %1 lines of Volpiano</source>
        <translation>mehr als %1 Zeilen Volpiano</translation>
    </message>
    <message>
        <source>no Volpiano in it</source>
        <translation>kein Volpiano darin</translation>
    </message>
</context>
<context>
    <name>chant::XmlBounds</name>
    <message>
        <source>an element with more than %1 attributes</source>
        <translation>ein Element mit mehr als %1 Attributen</translation>
    </message>
    <message>
        <source>more than %1 namespace declarations in scope</source>
        <translation>mehr als %1 Namensraum-Deklarationen gültig</translation>
    </message>
</context>
</TS>
