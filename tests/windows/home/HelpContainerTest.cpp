/*
 * Asks the help container for its page inside a temporary data folder, then checks the file, its
 * permissions, what the viewer was handed and what the player was told. XDG_DATA_HOME is
 * redirected before any request, and the container's update handler counts each notification and
 * switches the help state off again. The first tests cover the page and repeated requests; the
 * later ones put links, folders or another user's files in the way and expect a refusal that opens
 * nothing and leaves them as they were.
 */
#include "home/windows/HelpContainer.h"
#include "state/GameState.h"
#include "support/Scripted.h"
#include "support/Windows.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace testing_support;

// Opening line of the refusal message; the reason and the place follow it on lines of their own.
const QString kRefused = u"ヘルプ.htmを書き出せませんでした。"_qs;

// A file that is missing or can't be opened reads as empty, just like an empty one, so tests that
// need a page also check that it isn't empty.
QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool put(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// lstat looks at a link itself and not at its target, which lets the tests see that a link is
// still a link. A missing path gives 0, which matches no file type.
mode_t modeOf(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode : 0;
}

// Every test writes into a data folder of its own, and no viewer is ever started: the
// viewer only records what it was given.
struct HelpContainerTest : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(dataHome.isValid());
        // Kept apart from the value because qgetenv returns an empty array both for an unset
        // variable and for one set to nothing; TearDown has to tell them apart.
        hadDataHome = qEnvironmentVariableIsSet("XDG_DATA_HOME");
        previousDataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
        state::Module1().resetToStartOfRun();
        // The expected messages below are joined with this line break.
        state::Module1().NewLine = u"\r\n"_qs;
        // Runs from inside setHelpState(true, box) and calls it again with false. That inner call
        // must not notify in turn: the tests expect exactly one update per request.
        help.onUpdated = [this](int) {
            ++updates;
            help.setHelpState(false, box);
        };
    }
    void TearDown() override {
        if (hadDataHome)
            qputenv("XDG_DATA_HOME", previousDataHome);
        else
            qunsetenv("XDG_DATA_HOME");
    }

    QString folder() const { return dataHome.path() + u"/verdal/help"_qs; }
    QString document() const { return folder() + u"/ヘルプ.htm"_qs; }
    QString elsewhere() const { return dataHome.path() + u"/elsewhere"_qs; }
    void makeFolder() const {
        ASSERT_TRUE(QDir().mkpath(folder()));
        // mkpath leaves the mode to the umask. Setting 0700 outright makes the folder itself
        // acceptable, so a refusal can only come from what lies in the document's place.
        ASSERT_EQ(::chmod(QFile::encodeName(folder()).constData(), 0700), 0);
    }

    // Asks for the help as the home screen does and reads the page written.
    QString offerAndDecode() {
        help.setHelpState(true, box);
        const QByteArray page = contents(document());
        QStringDecoder shiftJis("Shift_JIS");
        // Shift_JIS is not among the encodings built into QStringDecoder, so looking it up by name
        // can fail where Qt has no ICU.
        EXPECT_TRUE(shiftJis.isValid());
        const QString text = shiftJis.decode(page);
        EXPECT_FALSE(shiftJis.hasError());
        EXPECT_FALSE(text.contains(QChar::ReplacementCharacter));
        return text;
    }

    QTemporaryDir dataHome;
    bool hadDataHome = false;
    QByteArray previousDataHome;
    RecordingHelpViewer viewer;
    ScriptedMessageBox box;
    home::HelpContainer help;
    // These two are references into the viewer, so the viewer has to be declared before them.
    std::vector<QString>& opened = viewer.opened;
    bool& viewerOpensIt = viewer.opens;
    int updates = 0;
};

TEST_F(HelpContainerTest, WritesTheShiftJisPageInAPrivateFolderAndOpensIt) {
    EXPECT_EQ(home::helpFolder(), folder());
    const QString page = offerAndDecode();

    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], document());
    EXPECT_TRUE(box.shown.empty());
    EXPECT_TRUE(page.contains(u"<title>ヴェルダ</title>"_qs));
    EXPECT_TRUE(page.contains(u"<meta charset=\"Shift_JIS\">"_qs));
    EXPECT_FALSE(page.contains(u"UTF-8\">"_qs));
    EXPECT_TRUE(page.contains(u"制作：ヴェルダ開発室"_qs));
    // The bytes are not the UTF-8 of the repository.
    QStringDecoder utf8(QStringDecoder::Utf8);
    // The text is of no interest; the decoding is run for the error state it leaves behind.
    const QString asUtf8 = utf8.decode(contents(document()));
    EXPECT_TRUE(utf8.hasError());

    EXPECT_EQ(modeOf(folder()) & 07777, 0700u);
    EXPECT_TRUE(S_ISREG(modeOf(document())));
    // A missing file would pass this too, as its mode reads 0; the regular-file check before it
    // rules that out.
    EXPECT_EQ(modeOf(document()) & 077, 0u);
    // The notification came and the home screen's reset took.
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(help.helpState());
}

TEST_F(HelpContainerTest, TheContentsLeadToEverySectionInOrderAndEachSectionBack) {
    const QString page = offerAndDecode();
    const QStringList sections = {u"story"_qs, u"status"_qs,    u"training"_qs,
                                  u"shop"_qs,  u"items"_qs,     u"battle"_qs,
                                  u"tips"_qs,  u"afterword"_qs, u"environment"_qs};
    const qsizetype contentsAt = page.indexOf(u"id=\"contents\""_qs);
    ASSERT_GE(contentsAt, 0);
    qsizetype entryAt = contentsAt, sectionAt = contentsAt;
    // Each search starts from the previous hit, so an entry or heading that comes too early is not
    // found. indexOf then gives -1 and the comparison fails.
    for (const QString& id : sections) {
        SCOPED_TRACE(id.toStdString());
        entryAt = page.indexOf(u"<li><a href=\"#"_qs + id + u"\">"_qs, entryAt);
        EXPECT_GT(entryAt, contentsAt);
        const qsizetype next = page.indexOf(u"<h2 id=\""_qs + id + u"\">"_qs, sectionAt);
        EXPECT_GT(next, sectionAt);
        sectionAt = next;
    }
    // One way back after each section.
    EXPECT_EQ(page.count(u"<a href=\"#contents\">もくじへ戻る</a>"_qs), sections.size());
    // The count alone could hold with the links misplaced; this makes sure that one comes after
    // the last heading.
    const auto backAfterLast = page.lastIndexOf(u"href=\"#contents\""_qs);
    EXPECT_GT(backAfterLast, sectionAt);
}

TEST_F(HelpContainerTest, EachHelpCommandWritesAndOpensItAgain) {
    help.setHelpState(true, box);
    const QByteArray first = contents(document());
    ASSERT_FALSE(first.isEmpty());
    // Replaces the page with a marker, so finding the first bytes again proves that the second
    // request wrote the file anew.
    ASSERT_TRUE(put(document(), "an old page"));

    help.setHelpState(true, box);

    EXPECT_EQ(contents(document()), first);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1], document());
    EXPECT_EQ(updates, 2);
    EXPECT_FALSE(help.helpState());
    EXPECT_TRUE(box.shown.empty());
}

TEST_F(HelpContainerTest, WithNoViewerThePlayerIsToldWhereTheFileIs) {
    viewerOpensIt = false;
    help.setHelpState(true, box);

    // The viewer records the request even when it reports failure, and the page stays on disk for
    // the player to open by hand.
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_FALSE(contents(document()).isEmpty());
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].text, u"ヘルプ.htmを開けるソフトが見つかりませんでした。\r\n"
                                 u"ヘルプ.htmはここに置いてあります。\r\n"_qs +
                                     document() + u"\r\nブラウザで開いてご覧下さい。"_qs);
    EXPECT_EQ(box.shown[0].buttons, services::MsgButtons::Ok);
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(help.helpState());
}

struct Trap {
    const char* name;
    // Lays the trap; returns what must be unchanged afterwards.
    std::function<void(HelpContainerTest&)> lay;
    // Runs after the refused request and confirms that what was laid is still there and unchanged.
    std::function<void(HelpContainerTest&)> check;
    const char16_t* problem;
    // Chooses the path that ends the message: the folder when the folder is at fault, otherwise
    // the document.
    bool placeIsTheFolder;
};

TEST_F(HelpContainerTest, NothingIsWrittenThroughALinkOrOverWhatIsNotOurs) {
    const std::vector<Trap> traps = {
        {"a link in place of the document",
         [](HelpContainerTest& t) {
             t.makeFolder();
             ASSERT_TRUE(put(t.elsewhere(), "precious"));
             // QFile::link takes the target first and the link's name second. Writing through this
             // link would overwrite the file elsewhere.
             ASSERT_TRUE(QFile::link(t.elsewhere(), t.document()));
         },
         [](HelpContainerTest& t) {
             EXPECT_EQ(contents(t.elsewhere()), "precious");
             EXPECT_TRUE(S_ISLNK(modeOf(t.document())));
         },
         u"同じ名前のリンクがあります。", false},
        {"a link in place of the folder",
         [](HelpContainerTest& t) {
             ASSERT_TRUE(QDir().mkpath(t.elsewhere()));
             // Creates only the parent, because the link has to take the folder's own name.
             ASSERT_TRUE(QDir().mkpath(QFileInfo(t.folder()).path()));
             ASSERT_TRUE(QFile::link(t.elsewhere(), t.folder()));
         },
         [](HelpContainerTest& t) {
             EXPECT_TRUE(QDir(t.elsewhere()).isEmpty());
             EXPECT_TRUE(S_ISLNK(modeOf(t.folder())));
         },
         u"置き場所のフォルダがリンクになっています。", true},
        {"a folder others can write into",
         [](HelpContainerTest& t) {
             t.makeFolder();
             ASSERT_EQ(::chmod(QFile::encodeName(t.folder()).constData(), 0777), 0);
         },
         [](HelpContainerTest& t) { EXPECT_FALSE(QFileInfo::exists(t.document())); },
         u"置き場所のフォルダに他の人も書き込めます。", true},
        {"a folder in place of the document",
         [](HelpContainerTest& t) {
             t.makeFolder();
             ASSERT_TRUE(QDir().mkpath(t.document()));
         },
         [](HelpContainerTest& t) { EXPECT_TRUE(S_ISDIR(modeOf(t.document()))); },
         u"同じ名前でファイルでない物があります。", false},
    };
    for (const Trap& trap : traps) {
        SCOPED_TRACE(trap.name);
        // The traps share the same paths, so each starts from an emptied data folder and cleared
        // records.
        ASSERT_TRUE(QDir(dataHome.path()).removeRecursively());
        ASSERT_TRUE(QDir().mkpath(dataHome.path()));
        opened.clear();
        box.shown.clear();
        updates = 0;
        trap.lay(*this);

        help.setHelpState(true, box);

        trap.check(*this);
        EXPECT_TRUE(opened.empty());
        ASSERT_EQ(box.shown.size(), 1u);
        const QString place = trap.placeIsTheFolder ? folder() : document();
        EXPECT_EQ(box.shown[0].text, kRefused + u"\r\n"_qs + QString::fromUtf16(trap.problem) +
                                         u"\r\n場所："_qs + place);
        // A refusal still notifies, so the help state is switched off and the next request can be
        // made.
        EXPECT_EQ(updates, 1);
        EXPECT_FALSE(help.helpState());
    }
}

// Handing a file or a folder to another user takes root; elsewhere this cannot be set up.
TEST_F(HelpContainerTest, AFileOrFolderOfSomeoneElseIsRefused) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to give a file away";
    const uid_t nobody = 65534;

    makeFolder();
    ASSERT_TRUE(put(document(), "theirs"));
    // The folder still belongs to the test's user, so the refusal here is about the file alone.
    ASSERT_EQ(::lchown(QFile::encodeName(document()).constData(), nobody, nobody), 0);
    help.setHelpState(true, box);
    EXPECT_EQ(contents(document()), "theirs");
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_TRUE(box.shown[0].text.contains(u"同じ名前で他の人のファイルがあります。"_qs));

    // With the file gone, the folder's owner is the only thing left to object to.
    ASSERT_TRUE(QFile::remove(document()));
    ASSERT_EQ(::lchown(QFile::encodeName(folder()).constData(), nobody, nobody), 0);
    box.shown.clear();
    help.setHelpState(true, box);
    // Root could write into this folder whatever its owner, so the missing page comes from the
    // container's own check and not from file permissions.
    EXPECT_FALSE(QFileInfo::exists(document()));
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_TRUE(box.shown[0].text.contains(u"置き場所のフォルダが他の人の物です。"_qs));
    // Covers both requests, as the record is not cleared between them.
    EXPECT_TRUE(opened.empty());
}

} // namespace
