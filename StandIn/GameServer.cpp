/*
 * Runs the game server: start opens the listener and launches the network thread, accept takes in
 * connections, and dispatch turns a frame into a call of the handler its command has in kRoutes.
 * The handler's GameReply goes back through the same connection with the request's command and
 * sequence number. The set of connections owns them while they are open, and a closing connection
 * removes itself through forget. stop hands the shutdown to the network thread and waits for it,
 * so sockets and set stay with one thread while it runs.
 */
#include "StandIn/GameServer.h"

#include "Engine/Core/Log.h"
#include "Network/Protocol/ByteArray.h"
#include "Network/Protocol/Commands.h"
#include "Network/Protocol/Message.h"
#include "StandIn/GameCommands.h"
#include "StandIn/GameConnection.h"
#include "StandIn/GameSocket.h"
#include "StandIn/Refusals.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

// One row of the command table. The two flags are checked by dispatch, not by the handler, so a
// new command that must work before login has to say so here.
struct Route {
    uint32_t cmd;
    GameServer::Handler handler;
    /// Whether the command needs a logged-in player.
    bool afterLogin = true;
    /// Whether it is answered only when developer grants are allowed.
    bool developerOnly = false;
};

// Every command the stand-in answers, in command order.
constexpr std::array kRoutes = {
    Route{cmd::LOGIN, &session::login, false},
    Route{cmd::GET_PACKAGE, &bag::package},
    Route{cmd::GET_ITEM_LIST_COUNT, &bag::itemCounts},
    Route{cmd::USE_ITEM, &bag::useItem},
    Route{cmd::TOWN_ACTION, &town::action},
    Route{cmd::KEEP_ALIVE, &session::keepAlive},
    Route{cmd::EXCHANGE, &bag::exchange},
    Route{cmd::BUY_ITEM, &bag::buyItem},
    Route{cmd::EXPAND_PACKAGE, &bag::expand},
    Route{cmd::SELL_ITEM, &bag::sellItem},
    Route{cmd::EQUIPMENT_WASH, &forging::wash},
    Route{cmd::EQUIPMENT_STRENGTHEN, &forging::strengthen},
    Route{cmd::EQUIPMENT_UPGRADE, &forging::upgrade},
    Route{cmd::TRAIN, &hero::train},
    Route{cmd::TRAIN_CONFIRM, &hero::keepTraining},
    Route{cmd::GET_SKILL, &skills::learned},
    Route{cmd::UPGRADE_SKILL, &skills::upgrade},
    Route{cmd::CHANGE_SKILL, &skills::change},
    Route{cmd::EQUIPMENT_WEAR, &outfit::wear},
    Route{cmd::UPGRADE_FORCE, &hero::cultivateForce},
    Route{cmd::NERVE_UPGRADE, &nerve::inject},
    Route{cmd::GET_COOL_DOWN, &coolDowns::get},
    Route{cmd::CANCEL_COOL_DOWN, &coolDowns::clear},
    Route{cmd::GET_DAILY_EVENT, &missions::dailyEvent},
    Route{cmd::GET_EVENT_COUNT, &dice::eventCount},
    Route{cmd::GET_MISSION, &missions::list},
    Route{cmd::BUY_ENERGY, &missions::buyEnergy},
    Route{cmd::RECOVER_ENERGY, &energy::refresh},
    Route{cmd::START_AUTO_BATTLE, &sweeps::start},
    Route{cmd::STOP_AUTO_BATTLE, &sweeps::stop},
    Route{cmd::GET_ROUNDS_BATTLE, &sweeps::rounds},
    Route{cmd::SPEED_AUTO_BATTLE, &sweeps::speed},
    Route{cmd::BATTLE_START, &battle::start},
    Route{cmd::BATTLE_OVER, &battle::over},
    Route{cmd::GET_CARD_PRIZE, &battle::cardPrize},
    Route{cmd::BALLOT, &battle::ballot},
    Route{cmd::TAKE_PARTNER_INFO, &partners::tavern},
    Route{cmd::TAKE_PARTNER_CARD, &partners::recruit},
    Route{cmd::USE_PARTNER_CARD, &partners::useCard},
    Route{cmd::SWAP_PARTNER_CARD, &partners::swapCard},
    Route{cmd::PARTNER_UPGRADE, &aptitude::upgrade},
    Route{cmd::GET_POT_LIST, &jars::board},
    Route{cmd::POT_UPGRADE, &jars::grow},
    Route{cmd::POT_CLICK, &jars::breakJar},
    Route{cmd::BUY_HAMMER, &jars::buyHammers},
    Route{cmd::SWAP_PARTNER_SEAT, &partners::swapSeats},
    Route{cmd::GET_PARTNER_LIST, &exile::partnerList},
    Route{cmd::ONPLAY_PARTNER, &partners::seat},
    Route{cmd::GET_PARTNER_SKILL_LIST, &partners::skills},
    Route{cmd::CHANGE_PARTNER_SKILL, &partners::equipSkill},
    Route{cmd::UPGRADE_PARTNER_SKILL, &partners::upgradeSkill},
    Route{cmd::PARTNER_TRAVEL, &aptitude::travel},
    Route{cmd::PARTNER_EAT_EXP, &hero::eatExp},
    Route{cmd::RECALL_PARTNER, &exile::recallPartner},
    Route{cmd::GET_PRESTIGE_TITLE, &prestige::title},
    Route{cmd::GET_PRESTIGE_PRIZE, &prestige::gift},
    Route{cmd::PRESTIGE_LOTTERY, &prestige::lottery},
    Route{cmd::DETACH_PARTNER, &partners::detach},
    Route{cmd::GET_TASK_LIST, &tasks::list},
    Route{cmd::ACCEPT_TASK, &tasks::accept},
    Route{cmd::SET_TASK, &tasks::talked},
    Route{cmd::FINISH_TASK, &tasks::finish},
    Route{cmd::DROP_TASK, &tasks::drop},
    Route{cmd::GET_WANTED_TASK_LIST, &bounty::list},
    Route{cmd::ACCEPT_WANTED_TASK, &bounty::accept},
    Route{cmd::UPGRADE_WANTED_TASK, &bounty::fullStars},
    Route{cmd::SET_WANTED_TASK_FINISH, &bounty::finishNow},
    Route{cmd::FINISH_WANTED_TASK, &bounty::claim},
    Route{cmd::REFRESH_WANTED_TASK, &bounty::refresh},
    Route{cmd::GET_ATTRIBUTES, &session::attributes},
    Route{cmd::LOGIN_EXTENSION, &session::loginExtension},
    Route{cmd::GET_MAGIC_STORE, &secretShop::goods},
    Route{cmd::BUY_MAGIC_ITEM, &secretShop::buy},
    Route{cmd::FLUSH_MAGIC_STORE, &secretShop::replace},
    Route{cmd::GET_PLATFORM_BONUS, &bonus::platform},
    Route{cmd::CHAT, &chat::say},
    Route{cmd::GET_OTHER_USER, &players::details},
    Route{cmd::GET_ARENA_INFO, &arena::info},
    Route{cmd::GET_ARENA_TOP100, &arena::top100},
    Route{cmd::GET_ARENA_FILE, &arena::reports},
    Route{cmd::WORSHIP_TOP, &arena::worship},
    Route{cmd::START_ARENA_BATTLE, &battle::arenaStart},
    Route{cmd::OVER_ARENA_BATTLE, &battle::arenaOver},
    Route{cmd::GET_ARENA_RANK_PRIZE, &arena::rankPrize},
    Route{cmd::GET_WORSHIP_INFO, &arena::worshipInfo},
    Route{cmd::GET_SHOP_INFO, &mall::page},
    Route{cmd::BUY_GOODS_IN_SHOP, &mall::buy},
    Route{cmd::GET_RANK_INFO, &players::ranking},
    Route{cmd::GET_BOSS_MISSION_INFO, &elite::list},
    Route{cmd::RESET_BOSS_MISSION, &elite::reset},
    Route{cmd::AUTO_BOSS_BATTLE, &elite::sweep},
    Route{cmd::GET_MAX_MISSION_LIST, &elite::highest},
    Route{cmd::GET_VILLA_INFO, &farm::info},
    Route{cmd::PLANT, &farm::plant},
    Route{cmd::SPEED_PLANT, &farm::speedUp},
    Route{cmd::HARVEST_PLANT, &farm::harvest},
    Route{cmd::EXPAND_LAND, &farm::expand},
    Route{cmd::SHAKE_MONEY_TREE, &moneyTree::shake},
    Route{cmd::ACTIVITY_DICE, &dice::bet},
    Route{cmd::GET_TOWER_INFO, &tower::info},
    Route{cmd::AUTO_TOWER_BATTLE, &tower::autoClimb},
    Route{cmd::RESET_TOWER, &tower::reset},
    Route{cmd::GET_FRIEND_LIST, &friends::list},
    Route{cmd::ADD_FRIEND, &friends::add},
    Route{cmd::DEAL_FRIEND_REQUEST, &friends::deal},
    Route{cmd::DEL_FRIEND, &friends::remove},
    Route{cmd::FIND_USER_FROM_NICK, &friends::find},
    Route{cmd::GET_VILLA_STATE, &farm::state},
    Route{cmd::RECEIVE_MAIL, &mail::list},
    Route{cmd::UPDATE_MAIL, &mail::update},
    Route{cmd::DEVELOPER_GRANT, &developer::grant, true, true},
};
// Only the order is checked here, not uniqueness: of two rows with the same command, the search
// would find the first.
static_assert(std::ranges::is_sorted(kRoutes, {}, &Route::cmd), "the table is searched by command");

// Binary search for the command. lower_bound gives the first row not below it, which may belong to
// a higher command or be the end, so both are ruled out before the row is returned. The pointer
// refers to the constant table and stays valid.
const Route* routeOf(uint16_t command) {
    const auto found = std::ranges::lower_bound(kRoutes, command, {}, &Route::cmd);
    return found != kRoutes.end() && found->cmd == command ? &*found : nullptr;
}

// Binding to this address makes the server reachable from the same machine alone.
constexpr const char* kLoopback = "127.0.0.1";

} // namespace

// Wraps the asio acceptor so that the header can hold it by pointer without including the network
// library.
struct GameServer::Acceptor {
    asio::ip::tcp::acceptor acceptor;
};

// Bytes left over after a successful read count as failure too, so a body of another layout is not
// half understood. Reading moves the shared reader forward, so a second call does not start from
// the beginning again.
bool GameRequest::read(Cmessage& message) const {
    return message.read_from_buf(body) && body.remaining() == 0;
}

// The writer's position after writing is the length of the body. A message that cannot be written
// gives an empty body.
std::vector<char> bodyOf(const Cmessage& message) {
    byte_array_t writer;
    if (!message.write_to_buf(writer)) {
        return {};
    }
    return std::vector<char>(writer.get_data(), writer.get_data() + writer.get_pos());
}

GameReply replyWith(const Cmessage& message) {
    return {0, bodyOf(message)};
}

GameReply refuse(uint32_t code) {
    return {code, {}};
}

GameServer::GameServer(Saves& saves) : m_saves(saves), m_io(std::make_unique<asio::io_context>()) {}

// The thread runs on members of this object, so it must be joined before they are destroyed.
GameServer::~GameServer() {
    stop();
}

// Looks at the table alone: a developer command is returned here even while grants are switched
// off.
GameServer::Handler GameServer::handlerOf(uint16_t command) {
    const Route* route = routeOf(command);
    return route ? route->handler : nullptr;
}

// Each setup step runs only if the ones before it succeeded, so the error logged is that of the
// first failing step. On failure no thread is started, and stop then has nothing to do.
bool GameServer::start(uint16_t port) {
    asio::error_code error;
    const asio::ip::tcp::endpoint endpoint(asio::ip::make_address(kLoopback), port);
    m_acceptor = std::make_unique<Acceptor>(Acceptor{asio::ip::tcp::acceptor(*m_io)});
    asio::ip::tcp::acceptor& acceptor = m_acceptor->acceptor;
    acceptor.open(endpoint.protocol(), error);
    if (!error) {
        acceptor.set_option(asio::ip::tcp::acceptor::reuse_address(true), error);
    }
    if (!error) {
        acceptor.bind(endpoint, error);
    }
    if (!error) {
        acceptor.listen(asio::socket_base::max_listen_connections, error);
    }
    if (error) {
        engine::log("The game server cannot listen on port %u: %s", static_cast<unsigned>(port),
                    error.message().c_str());
        return false;
    }
    // Asks the socket rather than copying the argument, because port 0 lets the system choose a
    // free port.
    m_port = acceptor.local_endpoint().port();
    // The first accept must be pending before the thread starts, since run returns as soon as the
    // io_context has no work.
    accept();
    m_thread = std::thread([this] { m_io->run(); });
    return true;
}

// Does nothing when no thread is running, so a second call, such as the destructor's, does no
// harm. It must not be called from the network thread, which cannot join itself.
void GameServer::stop() {
    if (!m_thread.joinable()) {
        return;
    }
    // Posted rather than done here, because the acceptor, the sockets and the set are used by the
    // network thread.
    asio::post(*m_io, [this] {
        asio::error_code ignored;
        m_acceptor->acceptor.close(ignored);
        // Closing takes the connection out of the set.
        const std::set<std::shared_ptr<GameConnection>> open = m_connections;
        // Walks a copy, since close erases from m_connections through forget and would invalidate
        // an iterator into it. The copy also keeps the connections alive until the loop ends.
        for (const std::shared_ptr<GameConnection>& connection : open) {
            connection->close();
        }
        m_io->stop();
    });
    m_thread.join();
    // The network thread has ended by now, so the set can be touched from the calling thread.
    m_connections.clear();
}

// Waits for one connection and then calls itself for the next. When stop closes the acceptor, the
// pending wait completes with an error, and returning there ends the chain.
void GameServer::accept() {
    m_acceptor->acceptor.async_accept([this](const asio::error_code& error, asio::ip::tcp::socket socket) {
        if (error) {
            return;
        }
        auto connection =
            std::make_shared<GameConnection>(*this, std::make_unique<GameSocket>(GameSocket{std::move(socket)}));
        // The set must own the connection before reading starts, so that forget finds it when the
        // connection closes.
        m_connections.insert(connection);
        connection->start();
        accept();
    });
}

// Answers one frame. The checks run in a fixed order: a refusal from m_refusals wins over
// everything, then an unknown command, then a missing login, and only then does the handler run.
// The body is read in place, so it must stay unchanged until this returns, which readBody ensures
// by starting the next read afterwards.
void GameServer::dispatch(GameConnection& connection, const cli_proto_head_t& head, const char* body, uint32_t length) {
    byte_array_t reader(body, length);
    GameRequest request{*this, connection, head, reader, m_saves};
    const Route* found = routeOf(head.cmd);
    // With grants switched off, a developer command becomes a null route and gets the same answer
    // as an unknown one.
    const Route* route = found && (!found->developerOnly || m_developerGrants) ? found : nullptr;
    GameReply reply;
    // Asked for every request, whether or not its command is known. 0 means the request goes on.
    const uint32_t refused = m_refusals ? m_refusals->next(head.cmd) : 0;
    if (refused != 0) {
        reply = refuse(refused);
    } else if (!route) {
        // Every request is answered, so the client's wait ends with a reason.
        reply = refuse(code::kBadRequest);
    } else if (route->afterLogin && connection.roleId == 0) {
        reply = refuse(code::kBackToLogin);
    } else {
        reply = route->handler(request);
    }
    if (!reply.silent) {
        // The role id is read after the handler has run, so the reply to a successful login
        // already carries the new id. Before a login the id from the request is echoed. The
        // sequence number is returned unchanged.
        connection.send(head.cmd, reply.ret, connection.roleId != 0 ? connection.roleId : head.user_id, head.seq_num,
                        reply.body);
    }
}

// Compares raw addresses, because the caller has a reference and not the shared pointer the set is
// ordered by. It returns right after erasing, as the iterator is no longer valid.
void GameServer::forget(GameConnection& connection) {
    for (auto it = m_connections.begin(); it != m_connections.end(); ++it) {
        if (it->get() == &connection) {
            m_connections.erase(it);
            return;
        }
    }
}

// Returns shared pointers in a list of its own, so a caller may close connections while walking
// it. The order follows the pointers in the set, not the time of login.
std::vector<std::shared_ptr<GameConnection>> GameServer::players() const {
    std::vector<std::shared_ptr<GameConnection>> players;
    for (const std::shared_ptr<GameConnection>& connection : m_connections) {
        if (connection->roleId != 0) {
            players.push_back(connection);
        }
    }
    return players;
}
