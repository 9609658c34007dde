#include "home/windows/HelpContainer.h"

#include "services/Installable.h"

#include "services/MessageBox.h"
#include "state/GameState.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace home {

namespace {

const QString kDocumentName = QStringLiteral("ヘルプ.htm");
const QString kPackagedDocument = QStringLiteral(":/help/ヘルプ.htm");

class DesktopViewer final : public HelpViewer {
public:
    bool open(const QString& path) override {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    }
};

HelpViewer& desktopViewer() {
    static DesktopViewer viewer;
    return viewer;
}

services::Installable<HelpViewer> viewer(desktopViewer);

// The document's place, or what stands in the way, in the player's words.
struct Placing {
    QString path;
    QString problem;
};

// The folder must be a real folder of this user's that nobody else can write into: anyone
// who could would be able to put a link where the document goes.
QString folderProblem(const QString& folder) {
    const QByteArray name = QFile::encodeName(folder);
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
        return QStringLiteral("置き場所のフォルダを作れませんでした。");
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0)
        return QStringLiteral("置き場所のフォルダが見つかりません。");
    if (S_ISLNK(st.st_mode))
        return QStringLiteral("置き場所のフォルダがリンクになっています。");
    if (!S_ISDIR(st.st_mode))
        return QStringLiteral("置き場所にフォルダでない物があります。");
    if (st.st_uid != ::geteuid())
        return QStringLiteral("置き場所のフォルダが他の人の物です。");
    if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return QStringLiteral("置き場所のフォルダに他の人も書き込めます。");
    return {};
}

// What already stands under the document's name must be our own plain file, or nothing:
// the save renames over it, and a link there would be followed.
QString targetProblem(const QString& path) {
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return errno == ENOENT ? QString() : QStringLiteral("置き場所が調べられませんでした。");
    if (S_ISLNK(st.st_mode))
        return QStringLiteral("同じ名前のリンクがあります。");
    if (!S_ISREG(st.st_mode))
        return QStringLiteral("同じ名前でファイルでない物があります。");
    if (st.st_uid != ::geteuid())
        return QStringLiteral("同じ名前で他の人のファイルがあります。");
    return {};
}

Placing writeDocument() {
    const QString folder = helpFolder();
    if (folder.isEmpty())
        return {QString(), QStringLiteral("置き場所のフォルダが見つかりません。")};
    const QString parent = QFileInfo(folder).path();
    if (!QDir().mkpath(parent))
        return {folder, QStringLiteral("置き場所のフォルダを作れませんでした。")};
    if (QString problem = folderProblem(folder); !problem.isEmpty())
        return {folder, problem};

    const QString path = folder + QLatin1Char('/') + kDocumentName;
    if (QString problem = targetProblem(path); !problem.isEmpty())
        return {path, problem};

    QFile packaged(kPackagedDocument);
    if (!packaged.open(QIODevice::ReadOnly))
        return {path, QStringLiteral("ゲームの中のヘルプが読めません。")};
    const QByteArray page = packaged.readAll();

    QSaveFile out(path);
    // Readable by this user alone, like the folder, whatever the umask says.
    if (!out.open(QIODevice::WriteOnly) ||
        !out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        out.write(page) != page.size() || !out.commit())
        return {path, QStringLiteral("書き込めませんでした（") + out.errorString() +
                          QStringLiteral("）。")};
    return {path, QString()};
}

} // namespace

QString helpFolder() {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty())
        return {};
    return data + QStringLiteral("/verdal/help");
}

void HelpContainer::setHelpState(bool on, services::MessageBox& box) {
    helpState_ = on;
    if (!on)
        return;
    const QString& nl = state::Module1().NewLine;
    const Placing placed = writeDocument();
    if (!placed.problem.isEmpty()) {
        QString text = QStringLiteral("ヘルプ.htmを書き出せませんでした。") + nl + placed.problem;
        if (!placed.path.isEmpty())
            text += nl + QStringLiteral("場所：") + placed.path;
        box.tell(text, services::MsgIcon::Exclamation);
    } else {
        if (!viewer.get().open(placed.path))
            box.tell(QStringLiteral("ヘルプ.htmを開けるソフトが見つかりませんでした。") + nl +
                         QStringLiteral("ヘルプ.htmはここに置いてあります。") + nl + placed.path +
                         nl + QStringLiteral("ブラウザで開いてご覧下さい。"),
                     services::MsgIcon::Exclamation);
    }
    // Whatever came of it, the notification follows, so the next help command offers the
    // document again. A copy, in case the handler replaces it.
    if (const auto notify = onUpdated)
        notify(0);
}

HelpViewer* installHelpViewer(HelpViewer* next) {
    return viewer.install(next);
}

} // namespace home
