// SPDX-License-Identifier: GPL-3.0-or-later
// The translation sources: every shipped language complete and current, each translated
// text with the same places as its English one, and a caption's access key kept.
// GW_TS_DIR names another folder to read (the sources brought up to date with the code,
// as the test beside this one does); else the repository's are read.
#include "tsfile.h"

#include <QTest>

class TestTranslations : public QObject {
    Q_OBJECT

    static QString folder() {
        const QString dir = qEnvironmentVariable("GW_TS_DIR");
        return dir.isEmpty() ? QStringLiteral(GW_SOURCE_TS_DIR) : dir;
    }

private slots:
    void complete_data();
    void complete();
    void placesAndKeys_data() { complete_data(); }
    void placesAndKeys();
};

void TestTranslations::complete_data() {
    QTest::addColumn<QString>("path");
    for (const QString& language : QStringLiteral(GW_LANGUAGES).split(QLatin1Char(',')))
        QTest::newRow(qPrintable(language)) << QDir(folder()).filePath(QStringLiteral("gridwinkle_%1.ts").arg(language));
}

// No message unfinished or left over from texts the code no longer has, none empty.
void TestTranslations::complete() {
    QFETCH(QString, path);
    QString error;
    const QList<tsfile::Message> messages = tsfile::read(path, &error);
    QVERIFY2(!messages.isEmpty(), qPrintable(path + QStringLiteral(": ") + (error.isEmpty() ? "no message" : error)));
    QStringList faults;
    for (const tsfile::Message& m : messages) {
        if (!m.type.isEmpty())
            faults << QStringLiteral("line %1: %2 \"%3\"").arg(m.line).arg(m.type, m.source);
        else if (m.translation.isEmpty() || m.forms.contains(QString()))
            faults << QStringLiteral("line %1: empty translation of \"%2\"").arg(m.line).arg(m.source);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// A translation fills the same places (%1 …) as its English text, and a caption with an
// access key keeps exactly one; a caption without one gets none.
void TestTranslations::placesAndKeys() {
    QFETCH(QString, path);
    QStringList faults;
    for (const tsfile::Message& m : tsfile::read(path)) {
        // A message about a number says it in each of its forms.
        for (const QString& said : m.forms.isEmpty() ? QStringList{m.translation} : m.forms)
            if (tsfile::places(m.source) != tsfile::places(said))
                faults << QStringLiteral("line %1: places of \"%2\" are not those of \"%3\"").arg(m.line).arg(said, m.source);
        // Rich text holds no access key; an & there is an entity.
        if (m.source.contains(QLatin1Char('<'))) continue;
        const bool sourceHasKey = !tsfile::accessKey(m.source).isEmpty();
        const qsizetype keys = m.translation.count(QRegularExpression(QStringLiteral("&[^&\\s]")));
        if (keys != (sourceHasKey ? 1 : 0))
            faults << QStringLiteral("line %1: \"%2\" has %3 access keys for \"%4\"").arg(m.line).arg(m.translation).arg(keys).arg(m.source);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
