#pragma once

#include <QFile>
#include <QTemporaryDir>

#include "questions/programfiles.h"
#include "platform/services.h"

// A program folder of a test's own, holding the question files it writes.
// Made after the harness, so that the harness puts the real folder back.
class QuestionFolder {
public:
    QuestionFolder() { programfiles::setFolder(m_dir.path()); }

    void write(const QString& name, const QByteArray& text) {
        QFile file(m_dir.filePath(name));
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(text);
    }
    QString path(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};
