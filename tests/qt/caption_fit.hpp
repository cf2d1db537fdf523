/*
 * Compares the room a caption's text needs with the size of its widget and reports each caption
 * that needs more. The search covers the descendants of `root`, not `root` itself, chooses the
 * measure by widget kind and passes over kinds it has no measure for. An empty list means that
 * everything measured fits, so a caller can join the entries into its failure message.
 */
#pragma once

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>

// Controls sit at fixed places, so a caption that needs more room than its box is cut off.
// Measures each caption with the font it is drawn in and lists those that do not fit.
inline QStringList captionsThatDoNotFit(const QWidget* root)
{
    QStringList misfits;
    for (const QWidget* w : root->findChildren<QWidget*>()) {
        const QFontMetrics fm(w->font());
        QString text;
        QSize needed;
        if (const auto* label = qobject_cast<const QLabel*>(w)) {
            text = label->text();
            // Wrapping at the label's own width in a very tall rectangle shows how high the text
            // grows.
            needed = label->wordWrap() ? fm.boundingRect(QRect(0, 0, w->width(), 10000), Qt::TextWordWrap, text).size()
                                       : QSize(fm.horizontalAdvance(text), fm.height());
        } else if (const auto* box = qobject_cast<const QGroupBox*>(w)) {
            text = box->title();
            // Height 0 leaves the height of a frame unchecked; the title's width counts, with one
            // average character added twice.
            needed = QSize(fm.horizontalAdvance(text) + 2 * fm.averageCharWidth(), 0);
        } else if (qobject_cast<const QPushButton*>(w)) {
            // Must come before the QAbstractButton branch: that base class matches push buttons
            // too and would add room for an indicator.
            text = static_cast<const QAbstractButton*>(w)->text().remove(u'&');
            needed = QSize(fm.horizontalAdvance(text) + 2 * fm.averageCharWidth(), fm.height());
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
            text = button->text();
            QStyleOptionButton option;
            option.initFrom(button);
            const auto indicator =
                qobject_cast<const QRadioButton*>(w) ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth;
            needed = QSize(fm.horizontalAdvance(text) + w->style()->pixelMetric(indicator, &option, w)
                               + w->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, w),
                           fm.height());
        } else {
            continue;
        }
        if (needed.width() > w->width() || needed.height() > w->height()) {
            misfits << QStringLiteral("%1 \"%2\" needs %3×%4 px, has %5×%6")
                           .arg(w->objectName(), text)
                           .arg(needed.width())
                           .arg(needed.height())
                           .arg(w->width())
                           .arg(w->height());
        }
    }
    return misfits;
}
