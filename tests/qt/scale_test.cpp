// The windows at the screen scale the run sets with QT_SCALE_FACTOR: same proportions, and every
// caption drawn whole, as the pixels show.
#include "qt/windows/app_icon.hpp"
#include "qt/windows/fonts.hpp"
#include "core/ui/form1_design.hpp"
#include "qt/windows/form1_window.hpp"
#include "qt/windows/frm_about_dialog.hpp"
#include "core/ui/frm_about_design.hpp"
#include "qt/windows/renderer.hpp"
#include "qt/windows/services.hpp"
#include "qt/windows/text.hpp"
#include "tests/qt/window_test_support.hpp"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QScopeGuard>
#include <QTest>

#include <memory>

using namespace velmuran;
using namespace velmuran::qt;

namespace {

qreal expectedScale()
{
    return qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble() : 1.0;
}

bool hasCaption(const QWidget* w)
{
    if (const auto* label = qobject_cast<const QLabel*>(w))
        return !label->text().isEmpty();
    if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        return !button->text().isEmpty();
    if (const auto* box = qobject_cast<const QGroupBox*>(w))
        return !box->title().isEmpty();
    return false;
}

// The box around the near-black pixels of a rendering: the strokes of text in the window text
// colour, black in the Fusion palette. Frames and outlines, even a default button's, are lighter.
QRect inkBox(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 64)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

QImage rendering(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// Renders the control in its own box and in a roomier one: a caption that is cut off shows
// less ink in its own box. Wrapping text gets more height only, as more width would rewrap it.
QString captionProblem(QWidget* w)
{
    const QRect own = inkBox(rendering(w));
    const QRect place = w->geometry();
    const auto* label = qobject_cast<const QLabel*>(w);
    w->resize(place.size() + (label && label->wordWrap() ? QSize(0, 200) : QSize(200, 60)));
    const QRect roomy = inkBox(rendering(w));
    w->setGeometry(place);

    if (roomy.isEmpty())
        return QStringLiteral("%1: no caption drawn").arg(w->objectName());
    if (own.width() < roomy.width() || own.height() < roomy.height()) {
        return QStringLiteral("%1: caption cut, %2 × %3 px of %4 × %5 px drawn")
            .arg(w->objectName())
            .arg(own.width())
            .arg(own.height())
            .arg(roomy.width())
            .arg(roomy.height());
    }
    return {};
}

QStringList captionProblems(QWidget* top)
{
    QStringList problems;
    for (auto* w : top->findChildren<QWidget*>()) {
        if (w->isVisibleTo(top) && hasCaption(w)) {
            if (const QString problem = captionProblem(w); !problem.isEmpty())
                problems << problem;
        }
    }
    return problems;
}

// Differences from the design: the client area and the controls keep their places in logical
// pixels, and on screen the client area grows by the scale in both directions alike.
QStringList layoutProblems(QWidget* client, const WindowDesign& window)
{
    QStringList problems;
    const qreal scale = expectedScale();
    const QSize size = ClientSize(window);
    if (client->size() != size)
        problems << QStringLiteral("client area %1 × %2").arg(client->width()).arg(client->height());
    const QSize drawn = client->grab().size();
    if (qAbs(drawn.width() - size.width() * scale) > 1 || qAbs(drawn.height() - size.height() * scale) > 1)
        problems << QStringLiteral("client area drawn %1 × %2 px").arg(drawn.width()).arg(drawn.height());
    for (const ControlDesign& row : window.controls) {
        const QWidget* w = findControl(client, QtName(row.name));
        const QRect place = PixelRect(row.place);
        // A picture takes the size of its picture; only its place is fixed.
        const bool moved = row.kind == ControlKind::Picture ? w->pos() != place.topLeft() : w->geometry() != place;
        if (moved)
            problems << QtName(row.name);
    }
    return problems;
}

} // namespace

class ScaleTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Form1Window> form;

private slots:
    void init()
    {
        HostServices services;
        services.showMessage = [](QWidget*, const QString&) {};
        form = std::make_unique<Form1Window>(services);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    void cleanup() { form.reset(); }

    // Without this the other checks could pass at scale 1 whatever the run asked for.
    void runsAtTheRequestedScale()
    {
        QCOMPARE(form->devicePixelRatioF(), expectedScale());
        // The whole window fits on the screen, so nothing is moved or cut by the screen edge.
        QVERIFY(form->screen()->availableGeometry().contains(form->frameGeometry()));
    }

    void windowKeepsItsProportions()
    {
        const QStringList problems = layoutProblems(form->centralWidget(), form1::Window);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
    }

    void mainWindowCaptionsAreDrawnWhole()
    {
        const QStringList problems = captionProblems(form->centralWidget());
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
    }

    void captionCheckNoticesACutCaption()
    {
        // A caption longer than its box must be reported, or the check above proves nothing.
        auto* beer = findControl<QAbstractButton>(form.get(), QStringLiteral("Check1(0)"));
        beer->setText(QStringLiteral("Bier, Weißbier und Radler"));
        QVERIFY(captionProblem(beer).contains(QStringLiteral("caption cut")));
    }

    void resultMessageIsDrawnWhole()
    {
        QStringList problems{QStringLiteral("no message box seen")};
        whenModalShows(form.get(), [&problems](QWidget* box) {
            QVERIFY(QTest::qWaitForWindowExposed(box));
            problems = captionProblems(box);
            // The box sizes itself to its text, which must fit the screen as well.
            if (!box->screen()->availableGeometry().contains(box->frameGeometry()))
                problems << QStringLiteral("box leaves the screen");
        });
        ShowMessage(form.get(), QStringLiteral("Ihr Blutalkoholgehalt beträgt 0,38 Promille !"));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
    }

    void infoDialogKeepsItsProportionsAndCaptions()
    {
        FrmAboutDialog dialog(HostServices{}, form.get());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(dialog.screen()->availableGeometry().contains(dialog.frameGeometry()));
        QStringList problems = layoutProblems(&dialog, frm_about::Window);
        problems << captionProblems(&dialog);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
    }

    // A desktop with larger text, 14 pt where its standard is 9, draws the whole window larger,
    // as a higher resolution would: places, fonts and the icon alike, every caption whole, and
    // the controls' text in the design's proportion to the menus'. At the standard size the
    // window is exactly as designed.
    void largerDesktopTextScalesTheWholeWindow()
    {
        const QFont standard = QApplication::font();
        QCOMPARE(standard.pointSizeF(), StandardDesktopPointSize);
        const auto restore = qScopeGuard([&] { QApplication::setFont(standard); });
        QFont large = standard;
        large.setPointSizeF(14);
        QApplication::setFont(large);
        const double factor = 14 / StandardDesktopPointSize;

        HostServices services;
        services.showMessage = [](QWidget*, const QString&) {};
        Form1Window larger(services);
        larger.show();
        QVERIFY(QTest::qWaitForWindowExposed(&larger));
        const QSize designed(547, 206);
        // Within the rounding of a whole number of dots per inch.
        const auto near = [factor](int drawn, int design) { return qAbs(drawn / (design * factor) - 1) < 0.005; };
        QVERIFY(near(larger.centralWidget()->width(), designed.width()));
        QVERIFY(near(larger.centralWidget()->height(), designed.height()));
        const auto* beer = findControl(&larger, QStringLiteral("Check1(0)"));
        QVERIFY(qAbs(beer->font().pointSizeF() / larger.menuBar()->font().pointSizeF() - 8.0 / 9.0) < 0.01);
        QStringList problems = captionProblems(larger.centralWidget());

        FrmAboutDialog dialog(HostServices{}, &larger);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(near(dialog.width(), 382));
        QVERIFY(near(findControl(&dialog, QStringLiteral("picIcon"))->width(), 32));
        problems << captionProblems(&dialog);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));

        QApplication::setFont(standard);
        Form1Window again(services);
        again.show();
        QVERIFY(QTest::qWaitForWindowExposed(&again));
        QCOMPARE(again.centralWidget()->size(), designed);
    }

    void iconIsDrawnForThisScale()
    {
        // The info dialog shows the icon at 32 logical pixels: at scale 2 that takes a 64 px
        // picture, not the 32 px one stretched and blurred.
        const QPixmap picture = AppIcon().pixmap(QSize(32, 32));
        QCOMPARE(picture.size(), (QSizeF(32, 32) * expectedScale()).toSize());
        QCOMPARE(picture.devicePixelRatio(), expectedScale());
    }
};

VELMURAN_WINDOW_TEST_MAIN(ScaleTest)

#include "scale_test.moc"
