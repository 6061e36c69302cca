/*
 * Binds each of the 46 gold request keys to one of five connection points of the comm handler, and
 * keeps the gold caches (quotations, instrument states, delivery quotations, products, varieties,
 * code tables, and the match, order and cancelled-order lists) behind the single m_cacheLock.
 * Route points are read from the comm handler when Init runs, and a null handler leaves every key
 * routed to a null point. Each cache method takes the lock and hands out copies, so a caller works
 * on its own copy while another thread loads new data. The helpers ending in Locked take no lock
 * and must only run inside a method that already holds it. Quotations carry a code-to-index map
 * kept in step with their vector, while instrument states and products are searched linearly.
 */
#include "CHJTranHandler.h"

#include "CCommHandler.h"

HJTranHandler::CHJTranHandler theHJTranHandler;

namespace HJTranHandler {

namespace {

// Each value selects one getter of the comm handler in PointOf.
enum class EPoint { B1C, B2C, B3C, B4C, B6C };

struct Route {
    const char* key;
    EPoint point;
};

// The gold routes in the order Init inserts them.
const Route kRoutes[] = {
    {"2022", EPoint::B2C}, {"3069", EPoint::B4C}, {"6001", EPoint::B3C}, {"6002", EPoint::B3C},
    {"6005", EPoint::B2C}, {"6007", EPoint::B2C}, {"8001", EPoint::B2C}, {"8002", EPoint::B2C},
    {"8031", EPoint::B2C}, {"E010", EPoint::B6C}, {"E011", EPoint::B6C}, {"E012", EPoint::B6C},
    {"E013", EPoint::B6C}, {"E009", EPoint::B6C}, {"E014", EPoint::B6C}, {"1001", EPoint::B2C},
    {"1002", EPoint::B2C}, {"1004", EPoint::B2C}, {"1006", EPoint::B2C}, {"1007", EPoint::B2C},
    {"1020", EPoint::B2C}, {"2040", EPoint::B2C}, {"2201", EPoint::B2C}, {"4001", EPoint::B2C},
    {"4061", EPoint::B2C}, {"4071", EPoint::B2C}, {"3101", EPoint::B2C}, {"5101", EPoint::B2C},
    {"5103", EPoint::B2C}, {"8006", EPoint::B1C}, {"3099", EPoint::B4C}, {"3064", EPoint::B4C},
    {"3010", EPoint::B2C}, {"9010", EPoint::B2C}, {"4011", EPoint::B2C}, {"4012", EPoint::B2C},
    {"4021", EPoint::B2C}, {"4022", EPoint::B2C}, {"4041", EPoint::B2C}, {"4042", EPoint::B2C},
    {"4043", EPoint::B2C}, {"4044", EPoint::B2C}, {"4045", EPoint::B2C}, {"4046", EPoint::B2C},
    {"4047", EPoint::B2C}, {"4048", EPoint::B2C},
};
// The build fails if an entry is added or removed without changing this count.
static_assert(sizeof kRoutes / sizeof kRoutes[0] == 46, "46 gold routes");

CConnectPointSync* PointOf(CommHandler::CCommHandler* comm, EPoint point)
{
    // Without a comm handler every key still gets a route, but with a null point.
    if (!comm)
        return nullptr;
    switch (point) {
    case EPoint::B1C: return comm->GetB1C();
    case EPoint::B2C: return comm->GetB2C();
    case EPoint::B3C: return comm->GetB3C();
    case EPoint::B4C: return comm->GetB4C();
    case EPoint::B6C: return comm->GetB6C();
    }
    // Reached only by a value outside the five enumerators.
    return nullptr;
}

template <class T>
bool CopyAt(const std::vector<T>& list, int index, T& out)
{
    // A negative index, such as the -1 the Find methods return for an unknown code, or one past
    // the end returns false and leaves out untouched.
    if (index < 0 || static_cast<std::size_t>(index) >= list.size())
        return false;
    out = list[static_cast<std::size_t>(index)];
    return true;
}

} // namespace

CHJTranHandler::CHJTranHandler() = default;

CHJTranHandler::~CHJTranHandler() = default;

std::vector<std::string> CHJTranHandler::RouteKeys()
{
    std::vector<std::string> keys;
    for (const Route& r : kRoutes)
        keys.emplace_back(r.key);
    return keys;
}

void CHJTranHandler::Init(CommHandler::CCommHandler* commHandler)
{
    CTranHandler::Init(commHandler);
    for (const Route& r : kRoutes)
        SetRoute(r.key, PointOf(commHandler, r.point));
}

void CHJTranHandler::InitNotifyLists()
{
    // One notify list per id, from 0 up to kNotifyIdCount - 1.
    for (int id = 0; id < kNotifyIdCount; ++id)
        CreateNotifyList(id);
}

// Reads the map without locking, so the caller must already hold m_cacheLock; std::mutex is not
// recursive, so calling FindQuotation instead from inside a locked method would deadlock.
int CHJTranHandler::FindQuotationLocked(const std::string& instID) const
{
    const auto it = m_quotationIndex.find(instID);
    return it == m_quotationIndex.end() ? -1 : it->second;
}

int CHJTranHandler::FindInstStateLocked(const std::string& instID) const
{
    // Linear scan returning the earliest entry; AddInstState does not check for duplicates, so
    // later entries for the same code are never found here.
    for (std::size_t i = 0; i < m_instStates.size(); ++i)
        if (m_instStates[i].first == instID)
            return static_cast<int>(i);
    return -1;
}

int CHJTranHandler::FindQuotation(const std::string& instID) const
{
    std::lock_guard<std::mutex> g(m_cacheLock);
    return FindQuotationLocked(instID);
}

int CHJTranHandler::FindInstState(const std::string& instID) const
{
    std::lock_guard<std::mutex> g(m_cacheLock);
    return FindInstStateLocked(instID);
}

int CHJTranHandler::QuotationCount() const
{
    std::lock_guard<std::mutex> g(m_cacheLock);
    return static_cast<int>(m_quotations.size());
}

bool CHJTranHandler::GetQuotation(int index, tagQuotation& out) const
{
    std::lock_guard<std::mutex> g(m_cacheLock);
    return CopyAt(m_quotations, index, out);
}

bool CHJTranHandler::GetQuotation(const std::string& instID, tagQuotation& out) const
{
    std::lock_guard<std::mutex> g(m_cacheLock);
    // An unknown code gives -1, which CopyAt refuses, so the result is false.
    return CopyAt(m_quotations, FindQuotationLocked(instID), out);
}

std::vector<tagQuotation> CHJTranHandler::GetQuotations() const
{
    std::lock_guard<std::mutex> g(m_cacheLock);
    return m_quotations;
}

// Adding quotations for A, B and A gives indexes 0, 1 and 2 and a count of 3, while
// FindQuotation("A") stays 0.
int CHJTranHandler::AddQuotation(const tagQuotation& quotation)
{
    std::lock_guard<std::mutex> g(m_cacheLock);
    m_quotations.push_back(quotation);
    const int index = static_cast<int>(m_quotations.size()) - 1;
    m_quotationIndex.emplace(quotation.instID, index);   // the first entry of a code stays the one found
    return index;
}

int CHJTranHandler::InstStateCount() const
{
    std::lock_guard<std::mutex> g(m_cacheLock);
    return static_cast<int>(m_instStates.size());
}

bool CHJTranHandler::GetInstState(int index, StringPair& out) const
{
    std::lock_guard<std::mutex> g(m_cacheLock);
    return CopyAt(m_instStates, index, out);
}

std::vector<StringPair> CHJTranHandler::GetInstStates() const
{
    std::lock_guard<std::mutex> g(m_cacheLock);
    return m_instStates;
}

int CHJTranHandler::AddInstState(const std::string& instID, const std::string& tradeState)
{
    std::lock_guard<std::mutex> g(m_cacheLock);
    // Always appended and its new index returned, even when the code is already present.
    m_instStates.push_back({instID, tradeState});
    return static_cast<int>(m_instStates.size()) - 1;
}

int CHJTranHandler::DeferDeliveryQuotationCount() const
{
    std::lock_guard<std::mutex> g(m_cacheLock);
    return static_cast<int>(m_deferDeliveryQuotations.size());
}

bool CHJTranHandler::GetDeferDeliveryQuotation(int index, tagDeferDeliveryQuotation& out) const
{
    std::lock_guard<std::mutex> g(m_cacheLock);
    return CopyAt(m_deferDeliveryQuotations, index, out);
}

std::vector<tagDeferDeliveryQuotation> CHJTranHandler::GetDeferDeliveryQuotations() const
{
    std::lock_guard<std::mutex> g(m_cacheLock);
    return m_deferDeliveryQuotations;
}

std::vector<ProdInfo> CHJTranHandler::GetProducts() const
{
    std::lock_guard<std::mutex> g(m_cacheLock);
    return m_products;
}

bool CHJTranHandler::FindProduct(const std::string& prodCode, ProdInfo& out) const
{
    std::lock_guard<std::mutex> g(m_cacheLock);
    // Returns the first product whose code matches; out is untouched when none does.
    for (const ProdInfo& p : m_products) {
        if (p.prod_code == prodCode) {
            out = p;
            return true;
        }
    }
    return false;
}

std::vector<VarietyInfo> CHJTranHandler::GetVarieties() const
{
    std::lock_guard<std::mutex> g(m_cacheLock);
    return m_varieties;
}

std::vector<CodeItem> CHJTranHandler::GetCodeTable(ECodeType type) const
{
    // An out-of-range type returns an empty table without taking the lock.
    if (type < 0 || type >= kCodeTypeCount)
        return {};
    std::lock_guard<std::mutex> g(m_cacheLock);
    return m_codeTables[type];
}

void CHJTranHandler::LoadProducts(const std::vector<ProdInfo>& products)
{
    std::lock_guard<std::mutex> g(m_cacheLock);
    m_products = products;
}

void CHJTranHandler::LoadVarieties(const std::vector<VarietyInfo>& varieties)
{
    std::lock_guard<std::mutex> g(m_cacheLock);
    m_varieties = varieties;
}

void CHJTranHandler::LoadCodeItemsLocked(const std::vector<CodeItem>& rows, bool clearFirst)
{
    // With clearFirst false the rows are appended, so loading the same rows twice doubles them.
    if (clearFirst)
        for (auto& table : m_codeTables)
            table.clear();
    for (const CodeItem& row : rows) {
        const ECodeType type = CodeTypeOf(row.code_type);
        // Rows whose type is not recognised (CodeTypeOf gives kCodeTypeCount) are dropped, as is
        // the exchange-code row with id "4061".
        if (type == kCodeTypeCount || (type == kCodeExchCode && row.code_id == "4061"))
            continue;
        m_codeTables[type].push_back(row);
    }
}

void CHJTranHandler::LoadCodeItems(const std::vector<CodeItem>& rows, bool clearFirst)
{
    std::lock_guard<std::mutex> g(m_cacheLock);
    LoadCodeItemsLocked(rows, clearFirst);
}

std::vector<tagSpotMatch> CHJTranHandler::GetSpotMatches() const
{
    std::lock_guard<std::mutex> g(m_cacheLock);
    return m_spotMatches;
}

std::vector<tagForwardMatch> CHJTranHandler::GetForwardMatches() const
{
    std::lock_guard<std::mutex> g(m_cacheLock);
    return m_forwardMatches;
}

std::vector<tagDeferMatch> CHJTranHandler::GetDeferMatches() const
{
    std::lock_guard<std::mutex> g(m_cacheLock);
    return m_deferMatches;
}

std::vector<tagDeferDeliveryAppMatch> CHJTranHandler::GetDeferDeliveryAppMatches() const
{
    std::lock_guard<std::mutex> g(m_cacheLock);
    return m_deferDeliveryAppMatches;
}

std::vector<tagSpotOrder> CHJTranHandler::GetSpotOrders() const
{
    std::lock_guard<std::mutex> g(m_cacheLock);
    return m_spotOrders;
}

std::vector<tagForwardOrder> CHJTranHandler::GetForwardOrders() const
{
    std::lock_guard<std::mutex> g(m_cacheLock);
    return m_forwardOrders;
}

std::vector<tagDeferOrder> CHJTranHandler::GetDeferOrders() const
{
    std::lock_guard<std::mutex> g(m_cacheLock);
    return m_deferOrders;
}

std::vector<tagDeferDeliveryAppOrder> CHJTranHandler::GetDeferDeliveryAppOrders() const
{
    std::lock_guard<std::mutex> g(m_cacheLock);
    return m_deferDeliveryAppOrders;
}

std::vector<tagMiddleAppOrder> CHJTranHandler::GetMiddleAppOrders() const
{
    std::lock_guard<std::mutex> g(m_cacheLock);
    return m_middleAppOrders;
}

std::vector<std::string> CHJTranHandler::GetCancelledOrders() const
{
    std::lock_guard<std::mutex> g(m_cacheLock);
    return m_cancelledOrders;
}

void CHJTranHandler::ClearCaches()
{
    std::lock_guard<std::mutex> g(m_cacheLock);
    m_quotations.clear();
    // The map is cleared with the vector, so no index left in it can point past the emptied
    // quotations.
    m_quotationIndex.clear();
    m_deferDeliveryQuotations.clear();
    m_products.clear();
    m_varieties.clear();
    for (auto& table : m_codeTables)
        table.clear();
    // The trade lists are cleared through the unlocked helper because this method already holds
    // the lock.
    ClearTradeCachesLocked();
    m_instStates.clear();
}

// Expects m_cacheLock to be held by the caller.
void CHJTranHandler::ClearTradeCachesLocked()
{
    m_spotMatches.clear();
    m_forwardMatches.clear();
    m_deferMatches.clear();
    m_deferDeliveryAppMatches.clear();
    m_spotOrders.clear();
    m_forwardOrders.clear();
    m_deferOrders.clear();
    m_deferDeliveryAppOrders.clear();
    m_middleAppOrders.clear();
    m_cancelledOrders.clear();
}

} // namespace HJTranHandler
