#include "platform/font_list_reader.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <exception>

namespace gusherton {

FontListReader::FontListReader() {
    // The program's family, taken here: the worker reads the list and that family's styles.
    const QString family = QGuiApplication::font().family();
    try {
        worker_ = std::thread([family] { QFontDatabase::styles(family); });
    } catch (const std::exception&) {
        // No thread: the list is read when first needed, as in any Qt program.
    }
}

FontListReader::~FontListReader() {
    if (worker_.joinable()) worker_.join();
}

}  // namespace gusherton
