#pragma once

#include <QString>

class QWidget;

// Types a text into a widget one key at a time, as a user would (accented letters too, which
// QTest::keyClicks cannot send). Each key goes through the widget's event filters.
void Teclear(QWidget* widget, const QString& texto);
