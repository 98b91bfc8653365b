// The two map pages in the real browser engine: the Google page with its keyless drawing on the
// real Leaflet and with a stand-in for the Google library, the China page with stand-ins for its
// library and converter. Each page gets the same calls; only the way to read its state differs.

#include "map/browser/TileRequestInterceptor.h"
#include "tests/ui/MapTestSupport.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <gtest/gtest.h>

using namespace maptest;

namespace {

struct PageCase {
    const char* name;
    const char* page; // file and query in the page folder
    const char* ready;
    const char* trackCount;
    const char* drivenCount;
    const char* marker; // [latitude, longitude]
    const char* center;
    bool converts; // the page draws converted points
};

const PageCase kPages[] = {
    {"keyless Google page on Leaflet", "gmap.html", "typeof engine === 'object' && engine === leafletEngine",
     "poly.getLatLngs().length", "polydrived.getLatLngs().length",
     "[marker.getLatLng().lat, marker.getLatLng().lng]", "[map.getCenter().lat, map.getCenter().lng]", false},
    {"Google page with a key", "gmap.html?key=AIzaTestKey_0123456789-abcdefghijklmnop",
     "typeof engine === 'object' && engine === googleEngine", "poly.getPath().getLength()",
     "polydrived.getPath().getLength()", "[marker.getPosition().lat(), marker.getPosition().lng()]",
     "[map.getCenter().lat(), map.getCenter().lng()]", false},
    {"China page", "BMap.html", "typeof polyline === 'object'", "polyline.getPath().length",
     "polylinedrived.getPath().length", "[marker.getPosition().lat, marker.getPosition().lng]",
     "[map.center.lat, map.center.lng]", true},
};

void ExpectPoint(const QVariant& v, double lat, double lng, const char* what) {
    QVariantList p = v.toList();
    ASSERT_EQ(p.size(), 2) << what;
    EXPECT_NEAR(p[0].toDouble(), lat, 1e-9) << what;
    EXPECT_NEAR(p[1].toDouble(), lng, 1e-9) << what;
}

} // namespace

TEST(MapPagesTest, EveryPageDrawsTheTrackTheDrivenLineAndTheMarker) {
    PageFolder folder;
    folder.UseStandIns();
    for (const PageCase& c : kPages) {
        SCOPED_TRACE(c.name);
        ConsolePage page;
        ASSERT_TRUE(Load(page, folder.Url(QString::fromLatin1(c.page))));
        ASSERT_TRUE(WaitFor(page, QString::fromLatin1(c.ready)));
        const QString track = QString::fromLatin1(c.trackCount), driven = QString::fromLatin1(c.drivenCount);
        double dLat = 0, dLng = 0;
        if (c.converts) {
            dLat = Eval(page, "CONVERSION_SHIFT.lat").toDouble();
            dLng = Eval(page, "CONVERSION_SHIFT.lng").toDouble();
        }

        for (int i = 0; i < 5; ++i)
            page.runJavaScript(QStringLiteral("path_plot(35.%1,139.%1)").arg(i + 1));
        EXPECT_TRUE(WaitFor(page, track + " === 5")) << Eval(page, track).toInt();

        // The China page is sent two arguments, latitude first, and draws the converted point.
        page.runJavaScript(QStringLiteral("movpos(35.000000, 139.000000)"));
        EXPECT_TRUE(WaitFor(page, driven + " === 1"));
        ExpectPoint(Eval(page, QString::fromLatin1(c.marker)), 35.0 + dLat, 139.0 + dLng, "marker");
        ExpectPoint(Eval(page, QString::fromLatin1(c.center)), 35.0 + dLat, 139.0 + dLng, "centre");

        page.runJavaScript(QStringLiteral("pathdrived_plot(35.200000,139.300000)"));
        EXPECT_TRUE(WaitFor(page, driven + " === 2"));

        page.runJavaScript(QStringLiteral("path_delete()"));
        EXPECT_TRUE(WaitFor(page, track + " === 0"));
        page.runJavaScript(QStringLiteral("pathdrived_delete()"));
        EXPECT_TRUE(WaitFor(page, driven + " === 0"));

        // A track's points come as lists, appended in order.
        page.runJavaScript(QStringLiteral("path_plot_list([[35.1,139.1],[35.2,139.2],[35.3,139.3]]);"
                                          "path_plot_list([[35.4,139.4]]);"
                                          "pathdrived_plot_list([[35.1,139.1],[35.2,139.2]])"));
        EXPECT_TRUE(WaitFor(page, track + " === 4")) << Eval(page, track).toInt();
        EXPECT_TRUE(WaitFor(page, driven + " === 2")) << Eval(page, driven).toInt();
        page.runJavaScript(QStringLiteral("path_delete(); pathdrived_delete()"));
        EXPECT_TRUE(WaitFor(page, track + " === 0 && " + driven + " === 0"));

        // Errors in the page's own scripts reach nobody.
        page.runJavaScript(QStringLiteral("setTimeout(function () { no_such_function(); }, 0);"
                                          "setTimeout(function () { window.errorsDone = true; }, 50);"));
        EXPECT_TRUE(WaitFor(page, "window.errorsDone === true"));
        EXPECT_TRUE(page.errors.isEmpty()) << page.errors.join(QLatin1Char('\n')).toStdString();
    }
}

TEST(MapPagesTest, GooglePageCopiesTheFirstTrackPointsIntoTheDrivenLine) {
    PageFolder folder;
    ConsolePage page;
    ASSERT_TRUE(Load(page, folder.Url(QStringLiteral("gmap.html"))));
    ASSERT_TRUE(WaitFor(page, "typeof engine === 'object'"));
    EXPECT_EQ(Eval(page, "path_plot(1,2); path_plot(3,4); path_plot(5,6); pathdrived_plot(9,9);"
                         "pathdrived_plot_to_n(2); JSON.stringify(polydrived.getLatLngs().map("
                         "function (p) { return [p.lat, p.lng]; }))")
                  .toString(),
              QStringLiteral("[[1,2],[3,4]]"));
    EXPECT_EQ(Eval(page, "set_center(10, 20); [map.getCenter().lat, map.getCenter().lng].join()").toString(),
              QStringLiteral("10,20"));
}

// The keyless page asks the tile server for two tiles at a time, and every request carries the
// program's identification. A local server that never answers stands in for the tile server.
TEST(MapPagesTest, TilesComeTwoAtATimeWithTheProgramsIdentification) {
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QStringList requests;
    std::vector<QTcpSocket*> sockets;
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        while (QTcpSocket* s = server.nextPendingConnection()) {
            sockets.push_back(s);
            QObject::connect(s, &QTcpSocket::readyRead, [s, &requests] {
                QString head = QString::fromLatin1(s->readAll());
                if (head.startsWith(QLatin1String("GET ")))
                    requests << head;
            });
        }
    });

    PageFolder folder;
    folder.Replace(QStringLiteral("gmap.html"), QStringLiteral("https://tile.openstreetmap.org/"),
                   QStringLiteral("http://127.0.0.1:%1/").arg(server.serverPort()));
    QWebEngineProfile profile;
    vemora::TileRequestInterceptor interceptor(&profile, QStringLiteral("127.0.0.1"));
    profile.setUrlRequestInterceptor(&interceptor);
    QWebEngineView view;
    auto* pagePtr = new ConsolePage(&profile, &view);
    ConsolePage& page = *pagePtr;
    page.settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
    view.setPage(pagePtr);
    view.resize(600, 400); // room for several tiles
    view.show();
    ASSERT_TRUE(Load(page, folder.Url(QStringLiteral("gmap.html"))));
    ASSERT_TRUE(WaitFor(page, "typeof engine === 'object' && tileQueue.length > 0"));

    EXPECT_TRUE(QTest::qWaitFor([&] { return requests.size() >= 2; }, 10000));
    QTest::qWait(500);
    EXPECT_EQ(requests.size(), 2);
    EXPECT_EQ(Eval(page, "tilesLoading").toInt(), 2);
    for (const QString& r : requests) {
        EXPECT_TRUE(r.contains(QLatin1String("User-Agent: ") + QLatin1String(vemora::kTileUserAgent)))
            << r.toStdString();
        EXPECT_TRUE(r.contains(QLatin1String("Referer: ") + QLatin1String(vemora::kTileReferer)))
            << r.toStdString();
    }
    EXPECT_GT(Eval(page, "tileQueue.length").toInt(), 0);
    EXPECT_TRUE(Eval(page, "document.querySelector('.leaflet-control-attribution').textContent")
                    .toString()
                    .contains(QLatin1String("OpenStreetMap")));
}
