// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/tactilesave.h"

#include "plot/plotstate.h"
#include "tactile/pagelayout.h"
#include "tactile/qt/pdfpage.h"
#include "tactile/svgpage.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>
#include <QTimer>

#include <array>
#include <string>

namespace {

enum class Format { Svg, Pdf };

// A file type the dialog offers: its filter's text, the format and the
// paper it writes.
struct FileType {
    QString filter;
    Format format;
    PaperSize paper;
};

QString suffixOf(Format format) { return format == Format::Svg ? "svg" : "pdf"; }

const std::array<FileType, 6>& tactileTypes()
{
    static const std::array<FileType, 6> types{{
        {QStringLiteral("PDF 触図・A4 横 (*.pdf)"), Format::Pdf, PaperSize::A4},
        {QStringLiteral("PDF 触図・B4 横 (*.pdf)"), Format::Pdf, PaperSize::B4},
        {QStringLiteral("PDF 触図・A3 横 (*.pdf)"), Format::Pdf, PaperSize::A3},
        {QStringLiteral("SVG 触図・A4 横 (*.svg)"), Format::Svg, PaperSize::A4},
        {QStringLiteral("SVG 触図・B4 横 (*.svg)"), Format::Svg, PaperSize::B4},
        {QStringLiteral("SVG 触図・A3 横 (*.svg)"), Format::Svg, PaperSize::A3},
    }};
    return types;
}

const FileType LargePrintType{QStringLiteral("PDF 拡大印刷・A4 横 (*.pdf)"), Format::Pdf,
                              PaperSize::A4};

// The folder the dialog opens in: the user's documents folder where there
// is one, else the home folder.
QDir startFolder()
{
    const QDir documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    return documents.exists() ? documents : QDir::home();
}

// The first of 触図.pdf, 触図-2.pdf, … that does not exist in the folder: a
// default name that overwrites nothing.
QString freeName(const QDir& folder, const QString& stem, const QString& suffix)
{
    for (int n = 1;; ++n) {
        const QString name = n == 1 ? QStringLiteral("%1.%2").arg(stem, suffix)
                                    : QStringLiteral("%1-%2.%3").arg(stem).arg(n).arg(suffix);
        if (!folder.exists(name))
            return name;
    }
}

// The name with the suffix of the format: the other format's suffix
// replaced, any other name given it.
QString withSuffix(const QString& name, Format format)
{
    const QFileInfo info(name);
    const QString suffix = info.suffix().toLower();
    if (suffix == suffixOf(format))
        return name;
    if (suffix == suffixOf(Format::Svg) || suffix == suffixOf(Format::Pdf))
        return name.left(name.size() - suffix.size()) + suffixOf(format);
    return name + "." + suffixOf(format);
}

// The path the user chose and the type chosen, or an empty path when the
// dialog was cancelled or the user would not replace an existing file.
std::pair<QString, const FileType*> askPath(QWidget* window, const QString& title,
                                            const QString& stem, const FileType* types, int count)
{
    QFileDialog dialog(window, title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontUseNativeDialog);  // Qt's own, in Japanese
    dialog.setOption(QFileDialog::DontConfirmOverwrite);  // asked below, suffix included
    QStringList filters;
    for (int i = 0; i < count; ++i)
        filters << types[i].filter;
    dialog.setNameFilters(filters);
    const QDir folder = startFolder();
    dialog.setDirectory(folder);
    dialog.selectFile(freeName(folder, stem, suffixOf(types[0].format)));
    auto typeOf = [&](const QString& filter) {
        return &types[std::max<qsizetype>(0, filters.indexOf(filter))];
    };
    // Another file type gives the name in the box its suffix.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& filter) {
        const QStringList chosen = dialog.selectedFiles();
        if (!chosen.isEmpty())
            dialog.selectFile(withSuffix(QFileInfo(chosen.constFirst()).fileName(),
                                         typeOf(filter)->format));
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const FileType* type = typeOf(dialog.selectedNameFilter());
    const QString path = withSuffix(dialog.selectedFiles().constFirst(), type->format);
    if (QFileInfo::exists(path)
        && QMessageBox::question(window, title,
                                 QStringLiteral("「%1」はすでにあります。置き換えますか?")
                                     .arg(QFileInfo(path).fileName()),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
               != QMessageBox::Yes)
        return {};
    return {path, type};
}

bool writePage(const TactilePage& page, Format format, QIODevice& device)
{
    if (format == Format::Pdf)
        return writePdfPage(page, device);
    const std::string svg = svgPage(page);
    return device.write(svg.data(), qint64(svg.size())) == qint64(svg.size());
}

void save(QWidget* window, const QString& title, const QString& path, const TactilePage& page,
          Format format)
{
    const QString failure =
        saveFile(path, [&](QIODevice& device) { return writePage(page, format, device); });
    if (!failure.isEmpty())
        QMessageBox::warning(window, title, failure);
}

const QString TactileTitle = QStringLiteral("触図を保存");
const QString LargePrintTitle = QStringLiteral("拡大印刷用に保存");

}  // namespace

QString saveFile(const QString& path, const std::function<bool(QIODevice&)>& write)
{
    QSaveFile file(path);
    QString reason;
    if (!file.open(QIODevice::WriteOnly))
        reason = file.errorString();
    else if (!write(file) || file.error() != QFileDevice::NoError)
        reason = file.errorString();
    else if (!file.commit())
        reason = file.errorString();
    else
        return {};
    file.cancelWriting();  // the temporary file goes; the path is left as it was
    return QStringLiteral("「%1」に保存できませんでした。ファイルは作られていません。\n(%2)")
        .arg(QDir::toNativeSeparators(path), reason);
}

TactileSave::TactileSave(const PlotState& plot, QAction* tactileAction, QAction* largePrintAction,
                         QWidget* window)
    : QObject(window), plot_(plot), window_(window)
{
    // Queued: the dialog's event loop must not run inside the menu's handling.
    connect(tactileAction, &QAction::triggered, this,
            [this] { QTimer::singleShot(0, this, &TactileSave::saveTactile); });
    connect(largePrintAction, &QAction::triggered, this,
            [this] { QTimer::singleShot(0, this, &TactileSave::saveLargePrint); });
}

void TactileSave::saveTactile()
{
    const auto& types = tactileTypes();
    const auto [path, type] =
        askPath(window_, TactileTitle, QStringLiteral("触図"), types.data(), int(types.size()));
    if (path.isEmpty())
        return;
    save(window_, TactileTitle, path,
         layOutPage(plot_.record, plot_.trails, type->paper, PageKind::Tactile), type->format);
}

void TactileSave::saveLargePrint()
{
    const auto [path, type] =
        askPath(window_, LargePrintTitle, QStringLiteral("拡大印刷"), &LargePrintType, 1);
    if (path.isEmpty())
        return;
    save(window_, LargePrintTitle, path,
         layOutPage(plot_.record, plot_.trails, type->paper, PageKind::LargePrint), type->format);
}
