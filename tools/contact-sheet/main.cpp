// Renders SVG pictures side by side through Qt SVG, as the app shows them, so that they can be judged as a
// set. With --each it writes every picture to a file of its own instead, so that a reader can be shown them
// one at a time; --blind then names the files by their shuffled place alone.

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <random>

namespace {

constexpr QColor cardColor(0xFF, 0xFA, 0xF0);
constexpr QColor inkColor(0x14, 0x26, 0x3A);
constexpr int margin = 8;
constexpr int labelHeight = 22;
constexpr int labelPixelSize = 14;

// Once ParseOptions returns, size and columns are at least 1 and files holds the pictures alone,
// without the output path.
struct Options
{
    int size = 0;
    int columns = 0;
    // Empty when --blind is not given, which keeps that apart from a seed of 0: a test of this
    // field asks whether there is a seed, so seed 0 shuffles too.
    std::optional<int> blindSeed;
    bool each = false;
    QString output;
    QStringList files;
};

// Set by HandleMessage and read once, at the end of main. A picture that fails therefore does not
// stop the others from being drawn, yet still makes the exit code a failure.
bool warned = false;

// Qt SVG skips what it does not understand with no more than a warning, so a warning counts as a failure.
void HandleMessage(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        warned = true;
    QTextStream(stderr) << message << '\n';
}

// Ends the program on bad input, so a caller can use the result unchecked. Text that is no number
// and a number too large for an int both leave ok false.
int NumberOrExit(const QCommandLineParser& parser, const QString& name, int minimum)
{
    bool ok = false;
    const int value = parser.value(name).toInt(&ok);
    if (!ok || value < minimum) {
        QTextStream(stderr) << "--" << name << " takes a whole number of " << minimum << " or more\n";
        std::exit(EXIT_FAILURE);
    }
    return value;
}

Options ParseOptions(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Renders SVG pictures on one sheet.");
    parser.addHelpOption();
    parser.addOptions({
        {"size", "Width and height of each picture, in pixels.", "N", "256"},
        {"columns", "Number of pictures in a row.", "N", "5"},
        {"blind", "Shuffle the pictures, label them by number only and print the key.", "SEED"},
        {"each", "Write each picture to a PNG of its own in the folder OUT, not one sheet."},
    });
    parser.addPositionalArgument("OUT", "The sheet to write, or with --each the folder to write to.");
    parser.addPositionalArgument("FILE.svg...", "The pictures to show.");
    parser.process(arguments);

    Options options;
    options.files = parser.positionalArguments();
    // The output and at least one picture are required, and showHelp does not return. DrawSheet
    // relies on this: with no files its column count would be 0, and it divides by that.
    if (options.files.size() < 2)
        parser.showHelp(EXIT_FAILURE);
    options.output = options.files.takeFirst();
    options.size = NumberOrExit(parser, "size", 1);
    options.columns = NumberOrExit(parser, "columns", 1);
    if (parser.isSet("blind"))
        options.blindSeed = NumberOrExit(parser, "blind", 0);
    options.each = parser.isSet("each");
    return options;
}

// A file that does not load leaves its place in the card colour. The warning reaches
// HandleMessage, which turns it into a failing exit code.
void DrawPicture(QPainter& painter, const QString& file, const QRect& bounds)
{
    QSvgRenderer renderer(file);
    if (!renderer.isValid()) {
        qWarning("Cannot load %s", qUtf8Printable(file));
        return;
    }
    renderer.render(&painter, bounds);
}

// Expects one label for each file, in the same order. With 7 pictures of 256 pixels in 5 columns,
// a cell is 272 by 286, there are (7 + 4) / 5 = 2 rows and the sheet is 1360 by 572.
QImage DrawSheet(const Options& options, const QStringList& labels)
{
    const int count = static_cast<int>(options.files.size());
    // With fewer pictures than columns the sheet shrinks to fit: 3 pictures give 3 columns, not 5
    // with two of them empty.
    const int columns = std::min(options.columns, count);
    const int rows = (count + columns - 1) / columns;
    const QSize cell(options.size + 2 * margin, options.size + labelHeight + margin);

    QImage sheet(columns * cell.width(), rows * cell.height(), QImage::Format_RGB32);
    sheet.fill(cardColor);
    QPainter painter(&sheet);
    QFont font("Lato");
    font.setPixelSize(labelPixelSize);
    painter.setFont(font);
    painter.setPen(inkColor);
    for (int i = 0; i < count; ++i) {
        // Rows fill from the left. In 5 columns of 272 by 286 cells, picture 6 has 6 % 5 = 1 and 6
        // / 5 = 1, so left is 272 and top is 286 + 8 = 294.
        const int left = i % columns * cell.width();
        const int top = i / columns * cell.height() + margin;
        DrawPicture(painter, options.files[i], QRect(left + margin, top, options.size, options.size));
        painter.drawText(QRect(left, top + options.size, cell.width(), labelHeight), Qt::AlignCenter,
                         labels[i]);
    }
    return sheet;
}

// A picture alone, on the card colour as the games show it, with nothing that tells which it is.
void WritePictures(const Options& options, const QStringList& labels)
{
    if (!QDir().mkpath(options.output)) {
        qWarning("Cannot make %s", qUtf8Printable(options.output));
        return;
    }
    for (qsizetype i = 0; i < options.files.size(); ++i) {
        QImage image(options.size, options.size, QImage::Format_RGB32);
        image.fill(cardColor);
        QPainter painter(&image);
        DrawPicture(painter, options.files[i], image.rect());
        // Finishes the drawing before the image is saved, as the painter itself lives on to the
        // end of the loop body.
        painter.end();
        const QString path = QDir(options.output).filePath(labels[i] + ".png");
        if (!image.save(path))
            qWarning("Cannot write %s", qUtf8Printable(path));
    }
}

} // namespace

int main(int argc, char* argv[])
{
    // Has to come before the application object, which chooses its platform plugin while it is
    // constructed. Offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    Options options = ParseOptions(QGuiApplication::arguments());
    // Installed before the first picture is loaded, so that no warning about a picture is missed.
    qInstallMessageHandler(HandleMessage);

    // Shuffles before the labels are made, so that numbers follow the shuffled order. The same
    // seed and the same order of files give the same shuffle again.
    if (options.blindSeed)
        std::ranges::shuffle(options.files, std::mt19937(*options.blindSeed));

    QStringList labels;
    for (const QString& file : std::as_const(options.files)) {
        const QString name = QFileInfo(file).completeBaseName();
        const QString number = QString::number(labels.size() + 1);
        // The third picture is "3" on a sheet and "a003" as a file. The zeros keep up to 999 files
        // in order when a folder is sorted by name.
        const QString blindLabel = options.each ? QString("a%1").arg(number, 3, QChar('0')) : number;
        labels.append(options.blindSeed ? blindLabel : name);
        if (options.blindSeed)
            QTextStream(stdout) << labels.last() << ' ' << name << '\n';
    }

    if (options.each)
        WritePictures(options, labels);
    else if (!DrawSheet(options, labels).save(options.output))
        qWarning("Cannot write %s", qUtf8Printable(options.output));
    return warned ? EXIT_FAILURE : EXIT_SUCCESS;
}
