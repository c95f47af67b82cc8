// The progress bar of the desktop controls: a sunken groove that fills from the left with blocks in
// the highlight colour, drawn with plain rectangle fills. (The style's own bar strokes wide striped
// lines, whose first paint starts a pool of drawing threads: a cost the start-up cannot afford.)
#pragma once

#include <QProgressBar>

namespace gusherton {

class PlainProgressBar : public QProgressBar {
    Q_OBJECT

public:
    explicit PlainProgressBar(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace gusherton
