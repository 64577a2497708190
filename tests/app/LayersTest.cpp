/*
 * Checks that the quoted includes of the source tree obey the table of layers in the architecture
 * document. The table is read into a map, each file and each include is placed in a layer by its
 * path, and what the map does not allow comes back as a list of text lines. One test runs this on
 * the real tree, the other on a small tree with known violations, which shows that the check does
 * find them.
 */
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace zintari {

namespace {

/// For each layer, the layers that it may include besides itself.
using LayerTable = QMap<QString, QStringList>;

/// Reads the table under "## Layers": the first column names layers, the last what they may include.
LayerTable ReadLayerTable(const QString& architecture)
{
    QFile file(architecture);
    file.open(QFile::ReadOnly | QFile::Text);
    const QString text = QString::fromUtf8(file.readAll());
    // Keeps what follows the heading up to the next heading of the same depth; a deeper "###"
    // heading does not end the section.
    const QString section = text.section("## Layers", 1).section("\n## ", 0, 0);
    static const QRegularExpression quoted("`([^`]+)`");

    LayerTable table;
    for (const QString& line : section.split('\n')) {
        const QStringList cells = line.split('|');
        // The outer pipes give empty cells at both ends, so a row of two columns splits into four.
        // Header and ruler rows have no backticks in the first column and drop out here.
        if (cells.size() < 4 || !cells[1].contains('`'))
            continue;
        // The last column is the last cell but one, because the closing pipe leaves an empty cell
        // after it.
        QStringList allowed;
        for (const auto& match : quoted.globalMatch(cells[cells.size() - 2]))
            allowed.append(match.captured(1));
        // A row may name several layers in its first column; each gets the same list.
        for (const auto& match : quoted.globalMatch(cells[1]))
            table.insert(match.captured(1), allowed);
    }
    return table;
}

/// The layer of a path below src/: the longest layer name that it starts with, or nothing.
QString LayerOf(const LayerTable& table, const QString& path)
{
    // With both "online" and "online/wire" in the table, "online/wire/Down.cpp" belongs to the
    // second. The added slash keeps a folder that merely begins with a layer's name out of it.
    QString found;
    for (const QString& layer : table.keys()) {
        if (path.startsWith(layer + '/') && layer.size() > found.size())
            found = layer;
    }
    return found;
}

/// A game's folder is games/<category>/<game>; the words are shared by the language games.
QString GameFolderOf(const QString& path)
{
    // "games/memory/tile/Sideways.cpp" has four parts and gives "games/memory/tile";
    // "games/Players.h" has two and belongs to no game.
    const QStringList parts = path.split('/');
    return parts.size() > 3 && parts[0] == "games" ? parts.mid(0, 3).join('/') : QString();
}

/// Every include of a file below `sourceDir` that the table forbids, as "file: include".
QStringList LayerViolations(const QString& sourceDir, const LayerTable& table)
{
    // The multiline option lets ^ match at every line instead of only at the start of the file.
    // Includes in angle brackets do not match.
    static const QRegularExpression include(R"re(^\s*#\s*include\s*"([^"]+)")re",
                                            QRegularExpression::MultilineOption);
    const QString sharedWords = "games/language/words";
    QStringList violations;
    QDirIterator files(sourceDir, {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = QDir(sourceDir).relativeFilePath(files.next());
        const QString layer = LayerOf(table, path);
        QFile file(files.filePath());
        file.open(QFile::ReadOnly | QFile::Text);
        for (const auto& match : include.globalMatch(QString::fromUtf8(file.readAll()))) {
            const QString included = match.captured(1);
            const QString target = LayerOf(table, included);
            // An include that lies in no layer, such as "Local.h", is allowed.
            const bool layerAllowed =
                target.isEmpty() || target == layer || table.value(layer).contains(target);
            const QString game = GameFolderOf(path);
            const QString includedGame = GameFolderOf(included);
            const bool gameAllowed = game.isEmpty() || includedGame.isEmpty() || includedGame == game ||
                                     includedGame == sharedWords;
            // A file outside every layer has all its quoted includes reported, so a new folder
            // must be added to the table.
            if (layer.isEmpty() || !layerAllowed || !gameAllowed)
                violations.append(path + ": " + included);
        }
    }
    return violations;
}

void Write(const QTemporaryDir& folder, const QString& path, const QByteArray& text)
{
    // Opening a file for writing does not create its folders.
    QDir(folder.path()).mkpath(QFileInfo(path).path());
    QFile file(folder.filePath(path));
    file.open(QFile::WriteOnly);
    file.write(text);
}

TEST(LayersTest, EveryIncludePointsWhereTheArchitectureAllows)
{
    const LayerTable table = ReadLayerTable(ZINTARI_SOURCE_DIR "/docs/architecture.md");
    // Stops at a table that was not read properly, before the walk reports includes because of it.
    ASSERT_THAT(table.keys(), testing::IsSupersetOf({"engine", "framework", "games", "app", "online/wire"}));
    EXPECT_THAT(LayerViolations(ZINTARI_SOURCE_DIR "/src", table), testing::IsEmpty());
}

TEST(LayersTest, FindsAnIncludeUpwardsAndOneGameInAnother)
{
    const LayerTable table{{"engine", {}},
                           {"framework", {"engine"}},
                           {"games", {"framework", "engine"}},
                           {"online/wire", {}},
                           {"online", {"online/wire"}}};
    const QTemporaryDir source;
    Write(source, "framework/Fine.cpp",
          "#include \"engine/Clock.h\"\n#include <QString>\n#include \"Local.h\"\n");
    Write(source, "framework/Upwards.cpp", "#include \"games/memory/memory/MemoryView.h\"\n");
    Write(source, "online/wire/Down.cpp", "  #  include \"online/Client.h\"\n");
    Write(source, "online/Fine.cpp", "#include \"online/wire/Records.h\"\n");
    Write(source, "games/memory/memory/Fine.cpp",
          "#include \"games/memory/memory/MemoryView.h\"\n#include \"games/language/words/WordList.h\"\n");
    // Both files lie in the layer "games", so only the rule about game folders can catch this one.
    Write(source, "games/memory/tile/Sideways.cpp", "#include \"games/memory/memory/MemoryView.h\"\n");
    Write(source, "stray/Unknown.cpp", "#include \"engine/Clock.h\"\n");

    // The directory walk promises no order, so the list is compared without one.
    EXPECT_THAT(
        LayerViolations(source.path(), table),
        testing::UnorderedElementsAre("framework/Upwards.cpp: games/memory/memory/MemoryView.h",
                                      "online/wire/Down.cpp: online/Client.h",
                                      "games/memory/tile/Sideways.cpp: games/memory/memory/MemoryView.h",
                                      "stray/Unknown.cpp: engine/Clock.h"));
}

} // namespace

} // namespace zintari
