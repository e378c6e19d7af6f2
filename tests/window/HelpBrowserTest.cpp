// The help viewer and the help book: addresses, links, images, history and the
// hand-over of web addresses.

#include "help/THelpBrowser.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextList>

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <vector>

// Readable failure messages.
void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {

// The book's pages as resource names, used for the address round trips and for the file checks of
// the book.
const QStringList kPages = {"INDEX",     "ПОТЕРИ",      "РАСЧЁТ380",   "МЕТОДИКА380",
                            "РАСЧЁТ220", "МЕТОДИКА220", "РАСЧЁТДЛИНЫ", "МЕТОДИКАДЛИНЫ",
                            "СИП",       "ИСТОРИЯ"};
// Formula images kept under RT_RCDATA in the help resources.
const QStringList kImages = {"Ф1", "Ф2", "Ф3", "Ф3R", "Ф4", "Ф5", "Ф6", "Ф7"};

// Returns the text of the first level-1 heading, or an empty string when the page has none.
QString PageTitle(const QTextDocument* doc) {
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        if (b.blockFormat().headingLevel() == 1)
            return b.text();
    return QString();
}

// Numbers and texts of the items of ordered lists.
std::vector<std::pair<QString, QString>> ListNumbers(const QTextDocument* doc) {
    // itemText gives each item's shown number, such as "4."; only decimal lists are collected, so
    // bulleted lists are left out.
    std::vector<std::pair<QString, QString>> out;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        if (b.textList() && b.textList()->format().style() == QTextListFormat::ListDecimal)
            out.emplace_back(b.textList()->itemText(b), b.text());
    return out;
}

// One run of text with a single character format; position is its offset in the document.
struct Fragment {
    QString text;
    int position = 0;
    QTextCharFormat format;
};

// Flattens every block into its fragments in document order; links and images are then found by
// their fragments' formats.
std::vector<Fragment> Fragments(const QTextDocument* doc) {
    std::vector<Fragment> out;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            out.push_back({f.text(), f.position(), f.charFormat()});
        }
    return out;
}

// A browser shown offscreen at the help page's size, wired as the window wires
// it: web addresses go to the stand-in opener.
class HelpBrowserTest : public ::testing::Test {
protected:
    // The first BeforeNavigate2 connection hands web addresses to the opener; Qt calls slots in
    // the order they were connected, so the recording lambda runs after it.
    void SetUp() override {
        browser.resize(826, 500);
        browser.SetOpener([this](const QUrl& url) { opened.push_back(url.toString()); });
        QObject::connect(&browser, &THelpBrowser::BeforeNavigate2, &browser,
                         &THelpBrowser::HandOverWebAddress);
        QObject::connect(&browser, &THelpBrowser::BeforeNavigate2,
                         [this](const QString& address, bool*) { before.push_back(address); });
        QObject::connect(&browser, &THelpBrowser::NavigateComplete2, [this](const QString& a) {
            completed.push_back(a);
            // Each completed load has its border turned off again, which the edge-colour check
            // relies on.
            browser.SetDocumentBorder(false);
        });
        QObject::connect(&browser, &THelpBrowser::CommandStateChange,
                         [this](int command, bool enable) { state[command] = enable; });
        // Shown so that cursor rectangles, mouse events and grab act on a laid-out widget.
        browser.show();
    }

    void Open(const QString& page) {
        browser.Navigate(THelpBrowser::HelpAddress(page));
        // Fails the case at once if the address did not lead to the page.
        ASSERT_EQ(THelpBrowser::ResourcePath(browser.source()), page);
    }

    QString Title() const { return PageTitle(browser.document()); }

    // Clicks the link with the given target as a user would: press and release
    // the mouse on its text.
    void ClickLink(const QString& href) {
        for (const Fragment& f : Fragments(browser.document())) {
            if (!f.format.isAnchor() || f.format.anchorHref() != href)
                continue;
            // Puts the cursor in the middle of the link's fragment and scrolls it into view, so
            // the point taken from cursorRect lies inside the visible viewport.
            QTextCursor c(browser.document());
            c.setPosition(f.position + f.text.size() / 2);
            browser.setTextCursor(c);
            browser.ensureCursorVisible();
            // cursorRect is in viewport coordinates, the coordinates the events take; one pixel to
            // the right moves the point off the caret line onto the glyphs.
            const QPointF at = QRectF(browser.cursorRect(c)).center() + QPointF(1, 0);
            QMouseEvent press(QEvent::MouseButtonPress, at, browser.viewport()->mapToGlobal(at),
                              Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QMouseEvent release(QEvent::MouseButtonRelease, at, browser.viewport()->mapToGlobal(at),
                                Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
            // Press and release go to the same point, as a real click does.
            QApplication::sendEvent(browser.viewport(), &press);
            QApplication::sendEvent(browser.viewport(), &release);
            return;
        }
        // Reached only when no fragment links to href.
        ADD_FAILURE() << "no link to " << href.toStdString() << " on "
                      << browser.LocationURL().toStdString();
    }

    THelpBrowser browser;
    std::vector<QString> opened, before, completed;
    std::map<int, bool> state;
};

TEST(HelpAddress, RoundTripsThroughUrlParsingAndRelativeResolution) {
    const QString exe = QCoreApplication::applicationFilePath();
    // The start address is the executable's path under the res scheme followed by /INDEX.
    EXPECT_EQ(THelpBrowser::StartAddress(), "res://" + exe + "/INDEX");
    for (const QString& page : kPages) {
        // Each page name must survive conversion to a string and to percent-encoded bytes, which
        // matters because the names are Cyrillic.
        const QUrl url(THelpBrowser::HelpAddress(page));
        EXPECT_EQ(THelpBrowser::ResourcePath(url), page);
        EXPECT_EQ(THelpBrowser::ResourcePath(QUrl(url.toString())), page);
        EXPECT_EQ(THelpBrowser::ResourcePath(QUrl::fromEncoded(url.toEncoded())), page);
    }
    // Links and image sources are relative to the page that holds them.
    const QUrl start(THelpBrowser::StartAddress());
    // A relative link such as "РАСЧЁТ380" resolves against the start page to a sibling page, and
    // an image path keeps its RT_RCDATA folder.
    EXPECT_EQ(THelpBrowser::ResourcePath(start.resolved(QUrl("РАСЧЁТ380"))), "РАСЧЁТ380");
    EXPECT_EQ(THelpBrowser::ResourcePath(
                  QUrl(THelpBrowser::HelpAddress("МЕТОДИКА380")).resolved(QUrl("RT_RCDATA/Ф3R"))),
              "RT_RCDATA/Ф3R");
    // Another executable's resources are not ours.
    EXPECT_EQ(THelpBrowser::ResourcePath(QUrl("res:///elsewhere/prog/INDEX")), "");
    EXPECT_EQ(THelpBrowser::ResourcePath(QUrl("file://" + exe + "/INDEX")), "");
}

TEST(HelpAddress, WebAddressTest) {
    const QString res = THelpBrowser::StartAddress();
    // http, https and mailto count in any letter case, as does a res address whose query carries
    // an http address; ftp and a res path that merely contains mailto do not.
    const std::vector<std::pair<QString, bool>> cases = {
        {"http://example.org/", true},
        {"https://example.org/brimsota/", true},
        {"HTTPS://EXAMPLE.ORG/", true},
        {"Http://example.org/", true},
        {res + "?go=http://example.org/", true},
        {"mailto:brimsota@example.org?subject=Бримсота", true},
        {"MAILTO:brimsota@example.org", true},
        {res, false},
        {THelpBrowser::HelpAddress("РАСЧЁТ380"), false},
        {"ftp://example.org/", false},
        {"res://x/mailto:a@example.org", false},
    };
    for (const auto& [address, web] : cases)
        EXPECT_EQ(THelpBrowser::IsWebAddress(address), web) << address.toStdString();
}

// ReadyState stays 0 and there is no document until Navigate is called.
TEST_F(HelpBrowserTest, NothingLoadedBeforeTheFirstNavigation) {
    EXPECT_EQ(browser.ReadyState(), 0);
    EXPECT_FALSE(browser.HasDocument());
}

TEST_F(HelpBrowserTest, StartPageLinksOpenTheirPages) {
    const std::vector<std::pair<QString, QString>> links = {
        {"ПОТЕРИ", "Потери электроэнергии: природа, расчёт и решение вопроса"},
        {"РАСЧЁТ380", "Расчёт потерь в магистральной линии 0,4 кВ"},
        {"МЕТОДИКА380", "Формулы расчёта потерь в магистральной линии 0,4 кВ"},
        {"РАСЧЁТ220", QString("Расчёт потерь в однофазных линиях 230") + QChar(0xA0) + "В"},
        {"МЕТОДИКА220", "Формулы расчёта потерь в однофазных линиях"},
        {"РАСЧЁТДЛИНЫ", "Расчёт эквивалентной длины"},
        {"МЕТОДИКАДЛИНЫ", "Формула расчёта эквивалентной длины"},
        {"СИП", "Типы самонесущих изолированных проводов"},
        {"БАЛАНС", "Баланс сети: как отличить потери от хищений"},
        {"ИСТОРИЯ", "История версий"},
    };
    browser.Navigate(THelpBrowser::StartAddress());
    // After a load ReadyState reads 4.
    EXPECT_EQ(browser.ReadyState(), 4);
    EXPECT_TRUE(browser.HasDocument());
    EXPECT_EQ(Title(), "Бримсота (версия 1.5)");
    // The right column of the contents numbers on from the left one.
    const auto numbers = ListNumbers(browser.document());
    ASSERT_EQ(numbers.size(), 9u);
    EXPECT_EQ(numbers[3].first, "4.");
    EXPECT_EQ(numbers[4],
              std::make_pair(QString("5."), QString("Расчёт эквивалентной длины провода")));
    EXPECT_EQ(numbers[8].first, "9.");
    // Each link is clicked from a fresh start page; exactly one completed navigation per click
    // shows no extra load happened.
    for (const auto& [page, title] : links) {
        browser.Navigate(THelpBrowser::StartAddress());
        completed.clear();
        ClickLink(page);
        EXPECT_EQ(THelpBrowser::ResourcePath(browser.source()), page);
        EXPECT_EQ(Title(), title) << page.toStdString();
        ASSERT_EQ(completed.size(), 1u) << page.toStdString();
        EXPECT_EQ(THelpBrowser::ResourcePath(QUrl(completed.back())), page);
    }
    // No page link on the start page goes to the opener.
    EXPECT_TRUE(opened.empty());
}

TEST_F(HelpBrowserTest, CrossLinksBetweenPages) {
    const std::vector<std::pair<QString, QString>> links = {
        {"РАСЧЁТ220", "РАСЧЁТ380"},
        {"РАСЧЁТДЛИНЫ", "МЕТОДИКАДЛИНЫ"},
    };
    for (const auto& [from, to] : links) {
        Open(from);
        ClickLink(to);
        EXPECT_EQ(THelpBrowser::ResourcePath(browser.source()), to);
        EXPECT_FALSE(Title().isEmpty());
    }
}

// Lowercase сип finds СИП and ф3r finds Ф3R; an unknown name returns an invalid variant.
TEST_F(HelpBrowserTest, ResourceNamesMatchWithoutRegardToCase) {
    browser.Navigate(THelpBrowser::HelpAddress("сип"));
    EXPECT_EQ(Title(), "Типы самонесущих изолированных проводов");
    const QUrl image(THelpBrowser::HelpAddress("RT_RCDATA/ф3r"));
    EXPECT_FALSE(
        browser.loadResource(QTextDocument::ImageResource, image).value<QImage>().isNull());
    EXPECT_FALSE(
        browser
            .loadResource(QTextDocument::HtmlResource, QUrl(THelpBrowser::HelpAddress("НЕТТАКОЙ")))
            .isValid());
}

TEST_F(HelpBrowserTest, MethodologyImagesAreFoundAtTheirSizes) {
    const std::map<QString, std::vector<std::pair<QString, QSize>>> pages = {
        {"МЕТОДИКА380",
         {{"Ф1", {280, 70}}, {"Ф2", {140, 70}}, {"Ф3", {140, 70}}, {"Ф4", {80, 70}}}},
        {"МЕТОДИКА220",
         {{"Ф5", {180, 30}}, {"Ф6", {110, 30}}, {"Ф3R", {140, 70}}, {"Ф4", {80, 70}}}},
        {"МЕТОДИКАДЛИНЫ", {{"Ф7", {140, 70}}}},
    };
    for (const auto& [page, expected] : pages) {
        Open(page);
        std::vector<std::pair<QString, QSize>> found;
        for (const Fragment& f : Fragments(browser.document())) {
            if (!f.format.isImageFormat())
                continue;
            const QTextImageFormat img = f.format.toImageFormat();
            // Each image source sits under RT_RCDATA/, ten characters that mid(10) strips, so
            // "RT_RCDATA/Ф1" is recorded as "Ф1".
            ASSERT_TRUE(img.name().startsWith("RT_RCDATA/")) << img.name().toStdString();
            // The width and height stated in the page, rounded, must equal the loaded image's
            // pixel size, so no image is scaled on show.
            const QSize stated(qRound(img.width()), qRound(img.height()));
            const QUrl source = browser.source().resolved(QUrl(img.name()));
            const QImage image =
                browser.loadResource(QTextDocument::ImageResource, source).value<QImage>();
            ASSERT_FALSE(image.isNull()) << img.name().toStdString();
            EXPECT_EQ(image.size(), stated) << img.name().toStdString();
            found.emplace_back(img.name().mid(10), stated);
        }
        // Comparing vectors also checks that the images come in document order.
        EXPECT_EQ(found, expected) << page.toStdString();
    }
}

// The history built here is start page, РАСЧЁТ220, РАСЧЁТ380; state.at throws if a command state
// was never reported, which fails the case.
TEST_F(HelpBrowserTest, BackForwardAndHomeWalkTheHistory) {
    browser.Navigate(THelpBrowser::StartAddress());
    ClickLink("РАСЧЁТ220");
    ClickLink("РАСЧЁТ380");
    const auto at = [this] { return THelpBrowser::ResourcePath(browser.source()); };
    const auto back = [this] { return state.at(THelpBrowser::CSC_NAVIGATEBACK); };
    const auto fwd = [this] { return state.at(THelpBrowser::CSC_NAVIGATEFORWARD); };
    EXPECT_EQ(at(), "РАСЧЁТ380");
    EXPECT_TRUE(back());
    EXPECT_FALSE(fwd());

    // GoBack must raise BeforeNavigate2 exactly once.
    before.clear();
    browser.GoBack();
    EXPECT_EQ(at(), "РАСЧЁТ220");
    EXPECT_TRUE(back());
    EXPECT_TRUE(fwd());
    ASSERT_EQ(before.size(), 1u);
    EXPECT_EQ(THelpBrowser::ResourcePath(QUrl(before[0])), "РАСЧЁТ220");

    browser.GoBack();
    EXPECT_EQ(at(), "INDEX");
    EXPECT_EQ(Title(), "Бримсота (версия 1.5)");
    EXPECT_EQ(ListNumbers(browser.document()).back().first, "9.");
    EXPECT_FALSE(back());
    EXPECT_TRUE(fwd());
    // Already at the oldest entry, GoBack leaves the page as it is.
    browser.GoBack(); // nothing further back
    EXPECT_EQ(at(), "INDEX");

    browser.GoForward();
    EXPECT_EQ(at(), "РАСЧЁТ220");
    EXPECT_TRUE(back());
    EXPECT_TRUE(fwd());

    // Home is a new navigation: it drops the forward entries.
    before.clear();
    // Home is recorded as a new entry after РАСЧЁТ220, so going back from it returns there and the
    // forward entry is gone.
    browser.GoHome();
    EXPECT_EQ(at(), "INDEX");
    EXPECT_EQ(before.size(), 1u);
    EXPECT_TRUE(back());
    EXPECT_FALSE(fwd());
    browser.GoBack();
    EXPECT_EQ(at(), "РАСЧЁТ220");
}

TEST_F(HelpBrowserTest, WebAddressesGoToTheSystemAndThePageStays) {
    // A res address whose query carries a web address is handed over too.
    const QString inside = THelpBrowser::StartAddress() + "?go=http://example.org/";
    const QStringList addresses = {"http://example.org/", "HTTPS://EXAMPLE.ORG/BRIMSOTA/", inside,
                                   "mailto:brimsota@example.org"};
    Open("СИП");
    for (const QString& address : addresses) {
        opened.clear();
        completed.clear();
        browser.Navigate(address);
        ASSERT_EQ(opened.size(), 1u) << address.toStdString();
        EXPECT_EQ(QUrl(opened[0]), QUrl(address, QUrl::TolerantMode));
        EXPECT_EQ(THelpBrowser::ResourcePath(browser.source()), "СИП");
        EXPECT_EQ(Title(), "Типы самонесущих изолированных проводов");
        // No completed navigation and no history entry: the page never left СИП.
        EXPECT_TRUE(completed.empty());
        EXPECT_FALSE(browser.isBackwardAvailable());
    }
}

TEST_F(HelpBrowserTest, StartPageWebLinksGoToTheSystem) {
    browser.Navigate(THelpBrowser::StartAddress());
    // A link may span several fragments; skipping a repeat of the previous href counts each link
    // once.
    std::vector<QString> external;
    for (const Fragment& f : Fragments(browser.document()))
        if (f.format.isAnchor() && THelpBrowser::IsWebAddress(f.format.anchorHref()) &&
            (external.empty() || external.back() != f.format.anchorHref()))
            external.push_back(f.format.anchorHref());
    // mail, payment, home page
    ASSERT_EQ(external.size(), 3u);
    for (const QString& href : external) {
        opened.clear();
        ClickLink(href);
        ASSERT_EQ(opened.size(), 1u) << href.toStdString();
        EXPECT_EQ(THelpBrowser::ResourcePath(browser.source()), "INDEX");
        EXPECT_FALSE(browser.isBackwardAvailable());
    }
    // opened is cleared before each click, so this checks the address of the last external link
    // only.
    EXPECT_TRUE(opened[0].startsWith("https://example.org/"));
}

TEST_F(HelpBrowserTest, PageColourReachesTheEdgesWithoutBorder) {
    browser.Navigate(THelpBrowser::StartAddress());
    EXPECT_EQ(browser.frameShape(), QFrame::NoFrame);
    const QImage shot = browser.grab().toImage();
    const QColor page(0xFF, 0xFF, 0xDD);
    // When the vertical scroll bar shows, it covers the widget's right edge, so the right-hand
    // sample is taken at the viewport's right edge instead.
    const int right = browser.verticalScrollBar()->isVisible()
                          ? browser.viewport()->geometry().right()
                          : shot.width() - 1;
    // Samples the top-left, bottom-left and top-right corners; each must have the page colour,
    // showing no frame or margin in another colour.
    for (const QPoint p : {QPoint(0, 0), QPoint(0, shot.height() - 1), QPoint(right, 0)})
        EXPECT_EQ(shot.pixelColor(p), page) << p.x() << "," << p.y();
}

// Each help page must hold the same bytes before "<body>", declare utf-8 and contain an HTML
// comment there.
TEST(HelpBook, PagesShareOneHeadAndAreUtf8WithCrLf) {
    QByteArray firstHead;
    for (const QString& page : kPages) {
        QFile f(":/help/" + page);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << page.toStdString();
        const QByteArray data = f.readAll();
        EXPECT_FALSE(data.startsWith("\xEF\xBB\xBF")) << page.toStdString();
        // Equal counts of line feeds and CR-LF pairs mean each line feed is preceded by a carriage
        // return.
        EXPECT_EQ(data.count('\n'), data.count("\r\n")) << page.toStdString();
        // A UTF-8 round trip that returns the same bytes means the file is valid UTF-8.
        EXPECT_EQ(QString::fromUtf8(data).toUtf8(), data) << page.toStdString();
        const QByteArray head = data.left(data.indexOf("<body>"));
        EXPECT_TRUE(head.contains("charset=utf-8")) << page.toStdString();
        EXPECT_TRUE(head.contains("<!--")) << page.toStdString();
        // The first page's head becomes the reference that every later page must equal.
        if (firstHead.isEmpty())
            firstHead = head;
        EXPECT_EQ(head, firstHead) << page.toStdString();
    }
}

TEST(HelpBook, FormulaPixelsAreOpaqueOrTransparent) {
    for (const QString& name : kImages) {
        // Converted to ARGB32 so alpha and colour are read the same way whatever format the image
        // is stored in.
        const QImage image =
            QImage(":/help/RT_RCDATA/" + name).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(image.isNull()) << name.toStdString();
        int ink = 0, edge = 0, stray = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb px = image.pixel(x, y);
                // Opaque pixels count as ink, and among them a red value strictly between 0 and
                // 255 marks a smoothed edge; any alpha other than 0 or 255 counts as stray and
                // must not occur.
                if (qAlpha(px) == 255) {
                    ++ink;
                    if (qRed(px) > 0 && qRed(px) < 255)
                        ++edge;
                } else if (qAlpha(px) != 0) {
                    ++stray;
                }
            }
        EXPECT_EQ(stray, 0) << name.toStdString();
        EXPECT_GT(ink, 0) << name.toStdString();
        EXPECT_GT(edge, 0) << name.toStdString() << ": edges not smoothed";
    }
}

} // namespace
