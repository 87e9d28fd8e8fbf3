/*
 * Asks for the player's battle reports once, on loading, and shows each as a row with an icon and
 * a sentence in coloured pieces. sentenceOf() picks the words and colours without touching the
 * scene, and reportInfoCell() lays them end to end as labels. createReport() collects the cells
 * and gives them to the list in the order of the reply.
 */
#include "Community/Arena/PnlArenaReportLayer.h"

#include "Controlls/PnlUtils.h"
#include "Controlls/TouchPriorities.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Sprite.h"
#include "Global.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/Messages/ArenaMessages.h"

using namespace engine;

namespace {

constexpr int kListPriority = priority::kWindow - 2;
constexpr int32_t kListTag = 501;
constexpr int32_t kOverListTag = 502;
constexpr float kSentenceX = 120;
constexpr float kIconX = 10;
constexpr const char* kFont = "Arial-BoldMT";
constexpr float kFontSize = 18;
const Color kPlainWord{255, 255, 255};
const Color kRedWord{255, 0, 0};
const Color kNameWord{150, 255, 0};

// Days 0, 1 and 2 have words of their own; anything higher, be it 3 or 30, reads as three days
// ago.
const char* dayText(uint32_t day) {
    switch (day) {
    case 0:
        return "今天";
    case 1:
        return "昨天";
    case 2:
        return "前天";
    default:
        return "3天前";
    }
}

} // namespace

// A report with attacker 1, win 1, day 0, nick A and rank 12 reads 胜利:今天你挑战了A，你战胜了！排名上升至12。 With
// attacker 0 and win 0 it reads 失败:今天A挑战了你，你战败了。排名下降至12。
std::vector<PnlArenaReportLayer::Piece> PnlArenaReportLayer::sentenceOf(const user_arena_file_info_t& report) {
    const bool attacker = report.attacker != 0;
    // The win flag tells how the battle ended for the player, not for the challenger, so it picks
    // the player's words in both roles.
    const bool won = report.win != 0;
    const std::string nick = report.nick.str();
    std::vector<Piece> pieces;
    pieces.push_back(won ? Piece{"胜利:", kRedWord} : Piece{"失败:", kPlainWord});
    pieces.push_back({dayText(report.day), kPlainWord});
    pieces.push_back({attacker ? "你" : nick, kNameWord});
    pieces.push_back({"挑战了", kPlainWord});
    pieces.push_back({attacker ? nick + "，" : "你，", kNameWord});
    pieces.push_back(won ? Piece{"你战胜了！", kNameWord} : Piece{"你战败了。", kPlainWord});
    // The rank moves only when the challenger wins: up for the player who attacked, down for the one who defended.
    const bool moved = attacker == won;
    // The flags are equal when the player attacked and won or defended and lost, the two cases in
    // which the challenger won. An attacker who lost or a defender who won ends here, and the
    // report's rank is not shown.
    if (!moved) {
        pieces.push_back({"排名不变。", kPlainWord});
        return pieces;
    }
    pieces.push_back({attacker ? "排名上升至" : "排名下降至", kPlainWord});
    pieces.push_back({format("%u。", report.rank), kRedWord});
    return pieces;
}

PnlArenaReportLayer::PnlArenaReportLayer() {
    observe(note::ARENAFILE_NOTE, &PnlArenaReportLayer::onGetReportComplete);
}

TouchLayer* PnlArenaReportLayer::loadLayer() {
    setPrority(priority::kWindow);
    m_frame->setPosition(Global::_ui_width / 2, Global::_ui_heigth / 2);
    m_list = PnlUtils::createListView(kListPriority, m_frame->getChildByTag(kListTag));
    if (Node* over = m_frame->getChildByTag(kOverListTag)) {
        m_frame->reorderChild(over, 1);
    }
    // Sent last, once the list exists, because createReport() drops the reports when there is
    // none.
    OnlineManager::sharedManager()->userGetArenaFile();
    return this;
}

void PnlArenaReportLayer::onGetReportComplete(Object* reply) {
    const auto* payload = dynamic_cast<const NotificeObject*>(reply);
    const auto* file = payload ? payload->message<cli_user_get_arena_file_out>() : nullptr;
    if (file) {
        createReport({file->reports.begin(), file->reports.end()});
    }
}

void PnlArenaReportLayer::createReport(const std::vector<user_arena_file_info_t>& reports) {
    if (!m_list) {
        return;
    }
    std::vector<Node*> cells;
    for (const user_arena_file_info_t& report : reports) {
        cells.push_back(reportInfoCell(report));
    }
    m_list->settopDistence(5);
    m_list->setleftDistence(2);
    m_list->setDistence(10);
    m_list->resetarr(cells, KvListView::Axis::Vertical, KvListView::Container::Drop);
}

Node* PnlArenaReportLayer::reportInfoCell(const user_arena_file_info_t& report) {
    Sprite* cell = Sprite::create("PnlSportsResource/reportcell.png");
    cell->setAnchorPoint({0, 0});
    const float middle = cell->getContentSize().height / 2;
    Sprite* icon =
        Sprite::create(report.attacker != 0 ? "PnlSportsResource/fight.png" : "PnlSportsResource/defense.png");
    icon->setAnchorPoint({0, 0.5f});
    icon->setPosition(kIconX, middle);
    cell->addChild(icon);
    LabelTTF* first = nullptr;
    // The running width of the pieces laid so far, in the first label's own coordinates. It
    // therefore starts at 0 although the sentence starts at kSentenceX on the cell: with widths of
    // 50 and 36, the second piece stands at 50 and the third at 86.
    float x = 0;
    for (const Piece& piece : sentenceOf(report)) {
        LabelTTF* label = LabelTTF::create(piece.text, kFont, kFontSize);
        label->setColor(piece.colour);
        label->setAnchorPoint({0, 0.5f});
        if (!first) {
            label->setPosition(kSentenceX, middle);
            cell->addChild(label);
            first = label;
        } else {
            // Each later piece is a child of the first, where the pieces before it end.
            label->setPosition(x, first->getContentSize().height / 2);
            first->addChild(label);
        }
        x += label->getContentSize().width;
    }
    return cell;
}

void PnlArenaReportLayer::onClose([[maybe_unused]] Node* sender) {
    removeFromParent();
}
