# Precompiled Qt headers, shared: most of a translation unit's compile time goes into parsing Qt's headers,
# so each flavour below is compiled once, in a small host target, and every library, program and test of
# that flavour reuses it. A host links the same Qt modules as its users, because a header that checks a
# module macro (qtest.h checks QT_WIDGETS_LIB and QT_NETWORK_LIB) must see the same value; GCC refuses a
# mismatch with -Winvalid-pch. Configure with -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON to check that every
# file includes what it uses.

set(LESLOPER_PRECOMPILED_CORE
    <algorithm> <array> <functional> <memory> <optional> <utility> <vector>
    <QByteArray> <QColor> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QImage> <QList> <QObject>
    <QString> <QStringList> <QTextBlock> <QTextCursor> <QTextDocument>)
set(LESLOPER_PRECOMPILED_WIDGETS ${LESLOPER_PRECOMPILED_CORE}
    <QAction> <QApplication> <QCheckBox> <QComboBox> <QDialog> <QHBoxLayout> <QLabel> <QLineEdit> <QMenu>
    <QPainter> <QPushButton> <QTreeView> <QUndoStack> <QVBoxLayout> <QWidget>)
set(LESLOPER_PRECOMPILED_TEST <QBuffer> <QSignalSpy> <QTemporaryDir> <QTest>)

# add_precompiled_host(NAME HEADERS... LIBS ...): a target that only compiles the precompiled header.
function(add_precompiled_host name)
    cmake_parse_arguments(ARG "" "" "HEADERS;LIBS" ${ARGN})
    set(source ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "// Only the precompiled header of this target is used.\n")
    add_library(${name} OBJECT ${source})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS})
    target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
endfunction()

# use_precompiled(TARGET HOST): TARGET compiles with HOST's precompiled header.
function(use_precompiled target host)
    if(NOT CMAKE_DISABLE_PRECOMPILE_HEADERS)
        target_precompile_headers(${target} REUSE_FROM ${host})
    endif()
endfunction()
