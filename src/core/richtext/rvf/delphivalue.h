#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace Lesloper {

class ByteCursor;
struct DelphiProperty;

// Property name and value pairs of one object, in stream order; nested objects are flattened into dotted
// names by the writer of the stream, so this stays a flat list.
using DelphiProperties = std::vector<DelphiProperty>;

// The type byte before each value of a stream (Delphi's TValueType).
enum DelphiValueType : quint8 {
    vaNull,
    vaList,
    vaInt8,
    vaInt16,
    vaInt32,
    vaExtended,
    vaString,
    vaIdent,
    vaFalse,
    vaTrue,
    vaBinary,
    vaSet,
    vaLString,
    vaNil,
    vaCollection,
    vaSingle,
    vaCurrency,
    vaDate,
    vaWString,
    vaInt64,
    vaUTF8String,
    vaDouble
};

// One value of Delphi's binary component streaming (the format style collections, tables and controls are
// stored in inside RVF).
struct DelphiValue
{
    enum class Kind { Null, List, Integer, Float, String, Ident, Boolean, Binary, Set, Collection };

    Kind kind = Kind::Null;
    qint64 integer = 0;
    QString text; // String and Ident
    QByteArray binary;
    QStringList set;
    std::vector<DelphiValue> list;
    std::vector<DelphiProperties> items; // Collection

    bool isIntegral() const { return kind == Kind::Integer; }

    // Defined where DelphiProperty is complete: the type is recursive through collections.
    DelphiValue();
    DelphiValue(const DelphiValue &other);
    DelphiValue(DelphiValue &&other) noexcept;
    DelphiValue &operator=(const DelphiValue &other);
    DelphiValue &operator=(DelphiValue &&other) noexcept;
    ~DelphiValue();
};

struct DelphiProperty
{
    QByteArray name;
    DelphiValue value;
};

// Reads values from a cursor; a malformed value or nesting deeper than the limit fails the cursor.
class DelphiReader
{
public:
    explicit DelphiReader(ByteCursor &cursor) : m_cursor(cursor) {}

    DelphiValue readValue();
    QByteArray readShortString();
    // Reads name/value pairs up to the empty name that ends them.
    DelphiProperties readProperties();
    bool failed() const;

private:
    DelphiValue readValueOfType(quint8 type);
    DelphiValue readList();
    DelphiValue readNumber(quint8 type);
    DelphiValue readText(quint8 type);
    DelphiValue readSet();
    DelphiValue readCollection();
    QString readWideString();
    QString readUtf8String();

    ByteCursor &m_cursor;
    int m_depth = 0;
};

const DelphiValue *findProperty(const DelphiProperties &properties, const char *name);
qint64 integerProperty(const DelphiProperties &properties, const char *name, qint64 fallback);
QString textProperty(const DelphiProperties &properties, const char *name, const QString &fallback = {});
bool booleanProperty(const DelphiProperties &properties, const char *name, bool fallback);
QStringList setProperty(const DelphiProperties &properties, const char *name);

// Appends values in the encodings Delphi's own writer picks (smallest integer, vaString for short text).
class DelphiWriter
{
public:
    explicit DelphiWriter(QByteArray &out) : m_out(out) {}

    void writeShortString(const QByteArray &text);
    void writeName(const char *name) { writeShortString(QByteArray(name)); }
    void writeInteger(qint64 value);
    void writeString(const QString &text);
    void writeIdent(const QByteArray &ident);
    void writeBoolean(bool value);
    void writeSet(const QList<QByteArray> &elements);
    void writeBinary(const QByteArray &bytes);
    void beginCollection() { m_out.append(char(vaCollection)); }
    void beginItem() { m_out.append(char(vaList)); }
    void end() { m_out.append(char(vaNull)); }

    void writeInteger(const char *name, qint64 value);
    void writeString(const char *name, const QString &text);
    void writeIdent(const char *name, const QByteArray &ident);
    void writeBoolean(const char *name, bool value);

private:
    void appendI32(qint32 value);

    QByteArray &m_out;
};

} // namespace Lesloper
