#pragma once

#include <QString>

#include <optional>

namespace Lesloper {

// The link target of a field instruction such as HYPERLINK "url" \l "place" \o "hint"; nothing when the
// instruction is no hyperlink. A local place becomes "#place" after the address.
std::optional<QString> hyperlinkTarget(const QString &instruction);

// The instruction that writes a target back: HYPERLINK "url", or HYPERLINK \l "place" for "#place".
QString hyperlinkInstruction(const QString &target);

} // namespace Lesloper
