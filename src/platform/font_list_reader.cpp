#include "platform/font_list_reader.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <exception>

namespace gusherton {

FontListReader::FontListReader() {
    // The program's family, taken here: the worker reads the list and that family's styles.
    const QString family = QGuiApplication::font().family();
    try {
        worker_ = std::jthread([family] { QFontDatabase::styles(family); });
    } catch (const std::exception&) {
        // No thread: the list is read when first needed, as in any Qt program.
    }
}

}  // namespace gusherton
