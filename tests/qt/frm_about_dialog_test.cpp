#include "tests/qt/caption_fit.hpp"
#include "qt/windows/frm_about_dialog.hpp"
#include "core/ui/contrast.hpp"
#include "core/ui/frm_about_design.hpp"
#include "qt/windows/renderer.hpp"
#include "qt/windows/system_colours.hpp"
#include "tests/qt/window_test_support.hpp"

#include <QFontDatabase>
#include <QFontInfo>

#include <QLabel>
#include <QScopeGuard>
#include <QPushButton>
#include <QSignalSpy>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace velmuran;
using namespace velmuran::qt;

class FrmAboutTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<FrmAboutDialog> dialog;
    // Handed by reference to showRecorded in init; tests compare the whole list, so a surplus
    // message fails them as well.
    QStringList messages;
    int endRequests = 0;

    // The QWidget default is enough for font, geometry, palette or a click; name the concrete
    // class where text(), pixmap() or isDefault() is needed.
    template <typename T = QWidget>
    T* control(const QString& name) const
    {
        return findControl<T>(dialog.get(), name);
    }

private slots:
    void init() { showRecorded(dialog, messages, endRequests); }

    // Members are destroyed in reverse order, so without this the last dialog would outlive the
    // message list it was given.
    void cleanup() { dialog.reset(); }

    void textsAfterLoading()
    {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Velmuran-Info"));
        QCOMPARE(control<QLabel>(QStringLiteral("lblTitle"))->text(), QStringLiteral("Velmuran"));
        QCOMPARE(control<QLabel>(QStringLiteral("lblVersion"))->text(), QStringLiteral("Version 1.0.4"));
        QCOMPARE(control<QLabel>(QStringLiteral("lblDescription"))->text(),
                 QStringLiteral("Dieses Programm ist Freeware und darf kostenlos weitergegeben werden."));
        QCOMPARE(control<QLabel>(QStringLiteral("Label1"))->text(), QStringLiteral("Autor: das Velmuran-Team"));
        QCOMPARE(
            control<QLabel>(QStringLiteral("lblDisclaimer"))->text(),
            QStringLiteral("Warnung:  Das Ergebnis ist nur ein grober Schätzwert. Für Schäden, die durch die Nutzung "
                           "dieses Programms enstehen, wird keine Haftung übernommen."));
        // text() returns the caption with its ampersand, which marks the access key: this one is
        // what makes Alt+O press the button in everyWayOutClosesTheDialog.
        QCOMPARE(control<QPushButton>(QStringLiteral("cmdOK"))->text(), QStringLiteral("&OK"));
        QCOMPARE(control<QPushButton>(QStringLiteral("cmdSysInfo"))->text(), QStringLiteral("&System-Info..."));
    }

    void frameIconAndFonts()
    {
        QCOMPARE(dialog->size(), QSize(382, 237));
        QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
        const auto flags = dialog->windowFlags();
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
        QVERIFY(
            !(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowContextHelpButtonHint)));
        QVERIFY(!dialog->windowIcon().isNull());

        auto* picture = control<QLabel>(QStringLiteral("picIcon"));
        QCOMPARE(picture->geometry(), QRect(16, 16, 32, 32));
        QVERIFY(!picture->pixmap().isNull());

        const QFont title = control(QStringLiteral("lblTitle"))->font();
        QVERIFY(title.bold());
        QVERIFY(title.pointSizeF() > control(QStringLiteral("lblVersion"))->font().pointSizeF());

        // The etched separator: grey line with a white one just below it.
        auto* grey = control(QStringLiteral("Line1(1)"));
        auto* white = control(QStringLiteral("Line1(0)"));
        QCOMPARE(grey->geometry().top() + 1, white->geometry().top());
        QCOMPARE(white->height(), 2);
    }

    // Grey above white in the standard palette, as designed; under a dark theme the palette's own
    // shadow and highlight, so that the line stays etched instead of a white stripe, with the
    // highlight standing out from the window by the non-text contrast.
    void etchedLineFollowsTheTheme()
    {
        auto* shadow = control(QStringLiteral("Line1(1)"));
        auto* highlight = control(QStringLiteral("Line1(0)"));
        const auto drawn = [](QWidget* line) { return line->grab().toImage().pixel(line->width() / 2, 0); };
        QCOMPARE(drawn(shadow), qRgb(128, 128, 128));
        QCOMPARE(drawn(highlight), qRgb(255, 255, 255));

        const QPalette standard = QApplication::palette();
        const QPalette dark(QColor(53, 53, 53), QColor(45, 45, 45));
        QApplication::setPalette(dark);
        const auto restore = qScopeGuard([&] { QApplication::setPalette(standard); });
        const QRgb window = dark.color(QPalette::Window).rgb();
        const auto colour = [](QRgb rgb) { return CoreColour(QColor(rgb)); };
        // The widgets hear of the new palette by event, as they do of a theme the desktop changes.
        QTRY_COMPARE(drawn(shadow), dark.color(QPalette::Dark).rgb());
        QVERIFY(qGray(drawn(shadow)) < qGray(window));
        QVERIFY(qGray(window) < qGray(drawn(highlight)));
        QVERIFY(ContrastRatio(colour(drawn(highlight)), colour(window)) >= NonTextContrast);
        QVERIFY(drawn(highlight) != qRgb(255, 255, 255));
    }

    void okIsDefaultAndFirst()
    {
        auto* ok = control<QPushButton>(QStringLiteral("cmdOK"));
        QVERIFY(ok->isDefault());
        // focusWidget() is null while no window of the application is active, so this also needs
        // the dialog to have been activated by init.
        QCOMPARE(QApplication::focusWidget(), ok);
        QTest::keyClick(ok, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), control(QStringLiteral("cmdSysInfo")));
    }

    // Each row runs the test of the same name once, on a dialog of its own. "close" has no branch
    // there and takes the final else, as would a misspelled value.
    void everyWayOutClosesTheDialog_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("OK button") << "ok";
        QTest::newRow("Enter") << "enter";
        QTest::newRow("Escape") << "escape";
        QTest::newRow("close box") << "close";
        QTest::newRow("Alt+O") << "alt-o";
        QTest::newRow("O alone") << "o"; // a dialog of buttons takes no typed text
    }

    void everyWayOutClosesTheDialog()
    {
        QFETCH(QString, how);
        // Both spies must be connected before the action below, since they count only signals
        // emitted after their construction.
        QSignalSpy finished(dialog.get(), &QDialog::finished);
        // Every way out presses "OK": Enter as the default button, Esc and the close box as the
        // cancel button.
        QSignalSpy okPressed(control<QPushButton>(QStringLiteral("cmdOK")), &QAbstractButton::clicked);
        if (how == QLatin1String("ok"))
            QTest::mouseClick(control(QStringLiteral("cmdOK")), Qt::LeftButton);
        else if (how == QLatin1String("enter"))
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        else if (how == QLatin1String("escape"))
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        else if (how == QLatin1String("alt-o"))
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
        else if (how == QLatin1String("o"))
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_O);
        else
            dialog->close();
        QTRY_COMPARE(finished.count(), 1); // an access key presses the button visibly, a moment later
        QVERIFY(!dialog->isVisible());
        // Exactly one press: zero would mean the dialog closed past the button, two that one
        // action triggered it twice.
        QCOMPARE(okPressed.count(), 1);
        QVERIFY(messages.isEmpty());
    }

    // With no system information program to be found, the button says so, once, and the
    // dialog stays open.
    void systemInfoUnavailableShowsTheMessage()
    {
        QTemporaryDir emptyFolder;
        QVERIFY(emptyFolder.isValid());
        // The environment belongs to the whole process, so the old value is kept for the tests
        // that follow.
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(emptyFolder.path()));
        QTest::mouseClick(control(QStringLiteral("cmdSysInfo")), Qt::LeftButton);
        // Restored before the checks: a failing QCOMPARE returns from the slot at once and would
        // leave later tests with the empty folder as PATH.
        qputenv("PATH", path);
        QCOMPARE(messages, QStringList{QStringLiteral("System-Informationen sind augenblicklich nicht verfügbar.")});
        QVERIFY(dialog->isVisible());
    }

    // Labels write from the top of their box: the title and the credit line sit where their
    // boxes begin, not in the middle of them.
    void labelsWriteFromTheTopOfTheirBox()
    {
        // The complete flag set is compared, so a label that is merely top-aligned but centred
        // across also fails.
        for (const QString& name : {QStringLiteral("lblTitle"), QStringLiteral("lblVersion"), QStringLiteral("Label1"),
                                    QStringLiteral("lblDescription"), QStringLiteral("lblDisclaimer")})
            QCOMPARE(control<QLabel>(name)->alignment(), Qt::AlignLeft | Qt::AlignTop);
    }

    void fontsAreLiberationSansAtTheDesignSizes()
    {
        // Skips this test alone; with a substitute font the family checks below could not hold.
        if (!QFontDatabase::hasFamily(QStringLiteral("Liberation Sans")))
            QSKIP("Liberation Sans is not installed (Debian package fonts-liberation2)");
        const QFont title = control(QStringLiteral("lblTitle"))->font();
        // QFontInfo reports the family actually used, while QFont::family() would only repeat the
        // one requested.
        QCOMPARE(QFontInfo(title).family(), QStringLiteral("Liberation Sans"));
        // 9.75 points are 13 pixels at 96 dpi: 9.75 × 96 / 72 = 13.
        QCOMPARE(title.pointSizeF(), 9.75);
        QVERIFY(title.bold());
        const QFont button = control(QStringLiteral("cmdSysInfo"))->font();
        QCOMPARE(QFontInfo(button).family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(button.pointSizeF(), 8.0);
        QVERIFY(!button.bold());
    }

    // Where that family is missing, the platform's sans font is made small enough to fit,
    // wrapped paragraphs included.
    void withoutTheDesignFontEveryTextIsFitted()
    {
        QWidget client;
        client.resize(ClientSize(frm_about::Window));
        const WindowControls controls = RenderControls(frm_about::Window, &client);
        ApplyFonts(frm_about::Window, controls, QStringLiteral("No Such Family Velmuran"));
        // Proves that the substitute font is in use; if the made-up family resolved, the fit check
        // below would say nothing about the fallback.
        QVERIFY(!FamilyResolves(controls.Get(frm_about::Control::cmdOK)->font()));
        const QStringList misfits = captionsThatDoNotFit(&client);
        // Joins the misfits into the failure message, so one run names them all.
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(u'\n')));
    }

    // The texts the logic sets when it loads are the ones fitted, not the description's: a
    // version line far longer than "Version" still fits its label.
    void theFontsFitTheTextsAsLoaded()
    {
        QWidget client;
        client.resize(ClientSize(frm_about::Window));
        const WindowControls controls = RenderControls(frm_about::Window, &client);
        auto* version = controls.Get<QLabel>(frm_about::Control::lblVersion);
        // Must come before ApplyFonts, which is to fit the font to the text the label holds at
        // that moment.
        version->setText(QStringLiteral("Version 1.0.4 (Vorabversion für Prüfer, gebaut am 14.12.2026)"));
        ApplyFonts(frm_about::Window, controls, QStringLiteral("No Such Family Velmuran"));
        const QStringList misfits = captionsThatDoNotFit(&client);
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(u'\n')));
    }

    // Checks the dialog as init shows it, with whatever font this machine provides, where the two
    // tests above force the fallback.
    void everyTextIsFullyVisible()
    {
        const QStringList misfits = captionsThatDoNotFit(dialog.get());
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(u'\n')));
    }
};

// The .moc file included below holds the meta-object code for the Q_OBJECT class and has to follow
// its definition.
VELMURAN_WINDOW_TEST_MAIN(FrmAboutTest)
#include "frm_about_dialog_test.moc"
