// SPDX-License-Identifier: GPL-3.0-or-later
// The translation sources as the language tests read them: each message's context,
// English text, disambiguation, state and translation.
#pragma once

#include <QDir>
#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QXmlStreamReader>

namespace tsfile {

struct Message {
    QString context, source, comment, translation, type;  // type: "", "unfinished", "obsolete", "vanished"
    QStringList forms;  // of a message about a number: the translation's form for each kind of number
    qint64 line = 0;
};

// Every message of a .ts file; an empty list and `error` set when it cannot be read.
inline QList<Message> read(const QString& path, QString* error = nullptr) {
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) *error = file.errorString();
        return {};
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    bool numerus = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            if (xml.isEndElement() && xml.name() == QLatin1String("message")) messages.append(message);
            continue;
        }
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            message = Message{context, {}, {}, {}, {}, {}, xml.lineNumber()};
            numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            message.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            if (!numerus) message.translation = xml.readElementText();
        } else if (name == QLatin1String("numerusform")) {
            message.forms << xml.readElementText();
            message.translation = message.forms.join(QLatin1Char('\n'));
        }
    }
    if (xml.hasError()) {
        if (error) *error = xml.errorString();
        return {};
    }
    return messages;
}

// The places (%1 to %9, %n) a text holds, each as often as it occurs.
inline QStringList places(const QString& text) {
    static const QRegularExpression place(QStringLiteral("%[1-9n]"));
    QStringList found;
    for (auto it = place.globalMatch(text); it.hasNext();) found << it.next().captured();
    found.sort();
    return found;
}

// The access key a caption marks with &, lowered; empty without one ("&&" is a plain &).
inline QString accessKey(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&')) continue;
        if (caption[i + 1] != QLatin1Char('&')) return caption[i + 1].toLower();
        ++i;
    }
    return {};
}

}  // namespace tsfile
