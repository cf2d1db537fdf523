// The floor for start-up: a bare Qt Widgets window with as many controls as the main window
// (four frames, two option buttons, five check boxes, eight text fields, two labels) and the
// same menu bar, and nothing else: no fitting of fonts, no rules, no icon, no handlers.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Floor"));
    auto* client = new QWidget(&window);
    window.setCentralWidget(client);

    // Pixel places of the main window's controls (twips ÷ 15).
    auto* frame1 = new QGroupBox(QStringLiteral("Geschlecht"), client);
    frame1->setGeometry(280, 112, 121, 73);
    auto* frame2 = new QGroupBox(QStringLiteral("Getränkeauswahl und Menge in ml"), client);
    frame2->setGeometry(16, 16, 249, 169);
    auto* frame3 = new QGroupBox(QStringLiteral("Ihr Gewicht in Kg"), client);
    frame3->setGeometry(408, 112, 121, 73);
    auto* frame4 = new QGroupBox(QStringLiteral("Eigene Auswahl"), client);
    frame4->setGeometry(280, 16, 249, 89);

    (new QRadioButton(QStringLiteral("männlich"), frame1))->setGeometry(16, 24, 73, 17);
    (new QRadioButton(QStringLiteral("weiblich"), frame1))->setGeometry(16, 48, 73, 17);
    const char* const drinks[] = {"Bier", "Wein", "Sekt", "Likör", "Schnaps"};
    for (int i = 0; i < 5; ++i) {
        (new QCheckBox(QString::fromUtf8(drinks[i]), frame2))->setGeometry(16, 32 + 24 * i, 73, 17);
        (new QLineEdit(QStringLiteral("0"), frame2))->setGeometry(136, 32 + 24 * i, 89, 19);
    }
    (new QLineEdit(QStringLiteral("75"), frame3))->setGeometry(16, 32, 89, 25);
    (new QLabel(QStringLiteral("Volumenprozent"), frame4))->setGeometry(16, 32, 81, 17);
    (new QLabel(QStringLiteral("Getränkemenge in ml"), frame4))->setGeometry(120, 32, 113, 17);
    (new QLineEdit(QStringLiteral("0"), frame4))->setGeometry(16, 56, 81, 19);
    (new QLineEdit(QStringLiteral("0"), frame4))->setGeometry(120, 56, 105, 19);

    QMenu* datei = window.menuBar()->addMenu(QStringLiteral("&Datei"));
    datei->addAction(QStringLiteral("&Ende"));
    window.menuBar()->addAction(QStringLiteral("&Berechnen"));
    QMenu* hilfe = window.menuBar()->addMenu(QStringLiteral("&Hilfe"));
    hilfe->addAction(QStringLiteral("Hilfe zum &Programm"));
    hilfe->addSeparator();
    hilfe->addAction(QStringLiteral("Info"));

    window.resize(547, 206 + window.menuBar()->sizeHint().height());
    window.show();
    return QApplication::exec();
}
