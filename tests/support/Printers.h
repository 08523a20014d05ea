/*
 * Puts strings and bytes in quotes, so that blanks at their ends show, and tells a null string
 * from an empty one.
 */
#pragma once

// Makes GoogleTest show Qt's values readably.

#include <QByteArray>
#include <QDebug>
#include <QString>
#include <QVector3D>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << (text.isNull() ? "null" : '"' + text.toStdString() + '"');
}

// Prints no more than the first 2000 bytes, to keep long content from flooding the output.
inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << '"' << bytes.left(2000).toStdString() << '"';
}

inline void PrintTo(const QVector3D& vector, std::ostream* out)
{
    *out << QDebug::toString(vector).toStdString();
}
