#pragma once

#include <QTranslator>

// Lets screens write qsTr("group.key"): the key is looked up in the current interface
// language. Texts that are not keys of ours are left to Qt.
class KeyTranslator : public QTranslator {
    Q_OBJECT

public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* sourceText,
                      const char* disambiguation = nullptr, int n = -1) const override;
    bool isEmpty() const override { return false; }
};
