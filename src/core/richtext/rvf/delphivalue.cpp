/*
 * Reads and writes values in Delphi's binary component streaming format, where each value is a
 * type byte followed by its payload, with integers stored low byte first. DelphiReader recurses
 * from readValue through readValueOfType into lists, sets, collections and property lists. m_depth
 * is shared by these calls and caps nesting at MaxDepth. Every error is recorded on the
 * ByteCursor, and the loops stop as soon as it has failed. The free functions look up a property
 * by name and return a fallback when it is absent or of another kind. DelphiWriter appends the
 * same encodings the reader accepts; a zero byte ends both a property list and a set.
 */
#include "richtext/rvf/delphivalue.h"

#include "document/windows1252.h"
#include "richtext/bytecursor.h"

namespace Lesloper {

namespace {

// Nesting deeper than this fails the cursor instead of recursing further.
constexpr int MaxDepth = 64;

} // namespace

DelphiValue::DelphiValue() = default;
DelphiValue::DelphiValue(const DelphiValue &other) = default;
DelphiValue::DelphiValue(DelphiValue &&other) noexcept = default;
DelphiValue &DelphiValue::operator=(const DelphiValue &other) = default;
DelphiValue &DelphiValue::operator=(DelphiValue &&other) noexcept = default;
DelphiValue::~DelphiValue() = default;

bool DelphiReader::failed() const
{
    return m_cursor.failed();
}

QByteArray DelphiReader::readShortString()
{
    // A single length byte followed by that many bytes, so a short string holds at most 255 bytes.
    return m_cursor.readBytes(m_cursor.readU8());
}

QString DelphiReader::readWideString()
{
    // The count is in UTF-16 units, so the byte length is twice the count; qint64 keeps units * 2
    // from overflowing int.
    const qint64 units = m_cursor.readI32();
    const QByteArray bytes = m_cursor.readBytes(units * 2);
    return QString(reinterpret_cast<const QChar *>(bytes.constData()), bytes.size() / 2);
}

QString DelphiReader::readUtf8String()
{
    // A 32-bit byte length followed by UTF-8 bytes.
    return QString::fromUtf8(m_cursor.readBytes(m_cursor.readI32()));
}

DelphiValue DelphiReader::readValue()
{
    // The depth goes up before the check and always comes back down, so it stays balanced even
    // when the read fails. A cursor that has already failed yields a Null value without reading a
    // type byte.
    if (++m_depth > MaxDepth)
        m_cursor.fail();
    DelphiValue value = m_cursor.failed() ? DelphiValue{} : readValueOfType(m_cursor.readU8());
    --m_depth;
    return value;
}

DelphiValue DelphiReader::readValueOfType(quint8 type)
{
    switch (type) {
    case vaNull:
    case vaNil:
        return {};
    case vaList:
        return readList();
    case vaInt8:
    case vaInt16:
    case vaInt32:
    case vaInt64:
    case vaExtended:
    case vaSingle:
    case vaCurrency:
    case vaDate:
    case vaDouble:
        return readNumber(type);
    case vaString:
    case vaIdent:
    case vaLString:
    case vaWString:
    case vaUTF8String:
        return readText(type);
    case vaFalse:
    case vaTrue: {
        DelphiValue value;
        value.kind = DelphiValue::Kind::Boolean;
        // integer holds 1 for vaTrue and 0 for vaFalse.
        value.integer = type == vaTrue;
        return value;
    }
    case vaBinary: {
        DelphiValue value;
        value.kind = DelphiValue::Kind::Binary;
        // A 32-bit length followed by that many raw bytes.
        value.binary = m_cursor.readBytes(m_cursor.readI32());
        return value;
    }
    case vaSet:
        return readSet();
    case vaCollection:
        return readCollection();
    default:
        // An unknown type byte fails the cursor.
        m_cursor.fail();
        return {};
    }
}

DelphiValue DelphiReader::readList()
{
    DelphiValue value;
    value.kind = DelphiValue::Kind::List;
    // The closing vaNull is only peeked here and consumed after the loop; for example vaList,
    // vaInt8 5, vaNull reads as a list holding the integer 5.
    while (!m_cursor.failed() && m_cursor.peekU8() != vaNull)
        value.list.push_back(readValue());
    m_cursor.readU8();
    return value;
}

DelphiValue DelphiReader::readNumber(quint8 type)
{
    DelphiValue value;
    // Integer is set first, and the default branch changes it to Float.
    value.kind = DelphiValue::Kind::Integer;
    switch (type) {
    case vaInt8:
        value.integer = m_cursor.readI8();
        break;
    case vaInt16:
        value.integer = m_cursor.readI16();
        break;
    case vaInt32:
        value.integer = m_cursor.readI32();
        break;
    case vaInt64:
        value.integer = m_cursor.readI64();
        break;
    default:
        // Floats carry nothing the rich text uses; their size is all that matters here.
        value.kind = DelphiValue::Kind::Float;
        // Payload sizes: Extended takes 10 bytes, Single 4, and Currency, Date and Double 8.
        m_cursor.skip(type == vaExtended ? 10 : type == vaSingle ? 4 : 8);
    }
    return value;
}

DelphiValue DelphiReader::readText(quint8 type)
{
    DelphiValue value;
    // vaString and vaIdent are short Windows-1252 strings, vaLString has a 32-bit length,
    // vaWString is UTF-16, and the rest is UTF-8.
    value.kind = type == vaIdent ? DelphiValue::Kind::Ident : DelphiValue::Kind::String;
    if (type == vaString || type == vaIdent)
        value.text = decodeWindows1252(readShortString());
    else if (type == vaLString)
        value.text = decodeWindows1252(m_cursor.readBytes(m_cursor.readI32()));
    else if (type == vaWString)
        value.text = readWideString();
    else
        value.text = readUtf8String();
    return value;
}

DelphiValue DelphiReader::readSet()
{
    DelphiValue value;
    value.kind = DelphiValue::Kind::Set;
    // Element names follow one another until an empty one, which ends the set.
    for (QByteArray element = readShortString(); !element.isEmpty() && !m_cursor.failed(); element = readShortString())
        value.set.append(QString::fromLatin1(element));
    return value;
}

DelphiValue DelphiReader::readCollection()
{
    DelphiValue value;
    value.kind = DelphiValue::Kind::Collection;
    // Each item is an optional integer order index, then vaList, then properties up to an empty
    // name; vaNull ends the collection, and any other marker fails it.
    while (!m_cursor.failed()) {
        quint8 marker = m_cursor.readU8();
        if (marker == vaNull)
            break;
        // The order index is read and discarded.
        if (marker == vaInt8 || marker == vaInt16 || marker == vaInt32) { // optional order index
            readValueOfType(marker);
            marker = m_cursor.readU8();
        }
        if (marker != vaList) {
            m_cursor.fail();
            break;
        }
        // Each item counts as one level of nesting, on top of the levels readValue adds for its
        // property values.
        ++m_depth;
        value.items.push_back(readProperties());
        --m_depth;
    }
    return value;
}

DelphiProperties DelphiReader::readProperties()
{
    DelphiProperties properties;
    while (!m_cursor.failed()) {
        // An empty name ends the list; the value is read only after a non-empty name.
        const QByteArray name = readShortString();
        if (name.isEmpty())
            break;
        DelphiValue value = readValue();
        properties.push_back({name, std::move(value)});
    }
    return properties;
}

// Returns the first property whose name matches exactly, or nullptr. The pointer stays usable only
// while the vector is unchanged.
const DelphiValue *findProperty(const DelphiProperties &properties, const char *name)
{
    for (const DelphiProperty &property : properties) {
        if (property.name == name)
            return &property.value;
    }
    return nullptr;
}

qint64 integerProperty(const DelphiProperties &properties, const char *name, qint64 fallback)
{
    const DelphiValue *value = findProperty(properties, name);
    // Only Integer values count; Boolean and Float values give the fallback.
    return value && value->isIntegral() ? value->integer : fallback;
}

QString textProperty(const DelphiProperties &properties, const char *name, const QString &fallback)
{
    const DelphiValue *value = findProperty(properties, name);
    // Both String and Ident values are accepted as text.
    const bool textual = value && (value->kind == DelphiValue::Kind::String || value->kind == DelphiValue::Kind::Ident);
    return textual ? value->text : fallback;
}

bool booleanProperty(const DelphiProperties &properties, const char *name, bool fallback)
{
    const DelphiValue *value = findProperty(properties, name);
    return value && value->kind == DelphiValue::Kind::Boolean ? value->integer != 0 : fallback;
}

QStringList setProperty(const DelphiProperties &properties, const char *name)
{
    const DelphiValue *value = findProperty(properties, name);
    // A missing property or one of another kind gives an empty list.
    return value && value->kind == DelphiValue::Kind::Set ? value->set : QStringList();
}

// Low byte first; for example 0x01020304 is written as 04 03 02 01.
void DelphiWriter::appendI32(qint32 value)
{
    for (int shift = 0; shift < 32; shift += 8)
        m_out.append(char((quint32(value) >> shift) & 0xFF));
}

void DelphiWriter::writeShortString(const QByteArray &text)
{
    // Text is cut to 255 bytes so that its length fits in the single length byte.
    const QByteArray bytes = text.left(255);
    m_out.append(char(bytes.size()));
    m_out.append(bytes);
}

void DelphiWriter::writeInteger(qint64 value)
{
    // Picks the smallest type that holds the value: 100 becomes vaInt8 64h, 1000 becomes vaInt16
    // E8 03, 100000 becomes vaInt32, and anything larger becomes vaInt64 with the low half written
    // first.
    if (value >= -128 && value <= 127) {
        m_out.append(char(vaInt8));
        m_out.append(char(value));
    } else if (value >= -32768 && value <= 32767) {
        m_out.append(char(vaInt16));
        m_out.append(char(value & 0xFF));
        m_out.append(char((value >> 8) & 0xFF));
    } else if (value >= INT32_MIN && value <= INT32_MAX) {
        m_out.append(char(vaInt32));
        appendI32(qint32(value));
    } else {
        m_out.append(char(vaInt64));
        appendI32(qint32(value & 0xFFFFFFFF));
        appendI32(qint32(value >> 32));
    }
}

void DelphiWriter::writeString(const QString &text)
{
    bool lossy = false;
    const QByteArray ansi = encodeWindows1252(text, &lossy);
    if (lossy) { // old readers take wide strings where their code page falls short
        // The count is in UTF-16 units, and each unit is written low byte first, as readWideString
        // reads it.
        m_out.append(char(vaWString));
        appendI32(qint32(text.size()));
        for (QChar unit : text) {
            m_out.append(char(unit.unicode() & 0xFF));
            m_out.append(char(unit.unicode() >> 8));
        }
    } else if (ansi.size() <= 255) {
        // Text that encodes without loss goes out as vaString up to 255 bytes, and as vaLString
        // with a 32-bit length when it is longer.
        m_out.append(char(vaString));
        writeShortString(ansi);
    } else {
        m_out.append(char(vaLString));
        appendI32(qint32(ansi.size()));
        m_out.append(ansi);
    }
}

void DelphiWriter::writeIdent(const QByteArray &ident)
{
    m_out.append(char(vaIdent));
    writeShortString(ident);
}

void DelphiWriter::writeBoolean(bool value)
{
    m_out.append(char(value ? vaTrue : vaFalse));
}

void DelphiWriter::writeSet(const QList<QByteArray> &elements)
{
    m_out.append(char(vaSet));
    for (const QByteArray &element : elements)
        writeShortString(element);
    // The zero byte is the empty element name at which readSet stops.
    m_out.append(char(0));
}

void DelphiWriter::writeBinary(const QByteArray &bytes)
{
    m_out.append(char(vaBinary));
    appendI32(qint32(bytes.size()));
    m_out.append(bytes);
}

void DelphiWriter::writeInteger(const char *name, qint64 value)
{
    // Each named write is a short-string name followed by the value. The property list is closed
    // by end(), whose zero byte readProperties takes as the empty name.
    writeName(name);
    writeInteger(value);
}

void DelphiWriter::writeString(const char *name, const QString &text)
{
    writeName(name);
    writeString(text);
}

void DelphiWriter::writeIdent(const char *name, const QByteArray &ident)
{
    writeName(name);
    writeIdent(ident);
}

void DelphiWriter::writeBoolean(const char *name, bool value)
{
    writeName(name);
    writeBoolean(value);
}

} // namespace Lesloper
