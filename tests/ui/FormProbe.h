#pragma once
// Reads a TForm1 the way the tests look at it: controls by their designer names, the
// seventeen result captions in output order, the fourteen field texts.

#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QWidget>

#include "calc/ReadPercentages.h"
#include "ui/Unit1.h"

class FormProbe {
public:
    explicit FormProbe(const kvintra::qt::TForm1& form) : form_(form) {}

    template <typename T = QWidget>
    T* Find(const QString& name) const {
        auto* w = form_.findChild<T*>(name);
        if (!w) qFatal("no control named %s", qPrintable(name));
        return w;
    }

    QString Text(const QString& label) const { return Find<QLabel>(label)->text(); }

    static QString Edit(int i) { return QStringLiteral("Edit%1").arg(i); }
    static QString LR(int j) { return QStringLiteral("LR%1").arg(j); }

    // LR14 … LR0, Label20, LMv.
    QStringList Captions() const {
        QStringList all;
        for (int j = 14; j >= 0; --j) all << Text(LR(j));
        return all << Text(QStringLiteral("Label20")) << Text(QStringLiteral("LMv"));
    }

    kvintra::FieldTexts Fields() const {
        kvintra::FieldTexts texts;
        for (int i = 1; i <= 14; ++i) {
            texts[static_cast<std::size_t>(i - 1)] = Find<QLineEdit>(Edit(i))->text().toStdString();
        }
        return texts;
    }

private:
    const kvintra::qt::TForm1& form_;
};
