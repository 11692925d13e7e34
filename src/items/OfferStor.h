#pragma once
// One offer of the shop's catalogue: its tab, title, what it costs and what it gives (an amount of
// a currency, or a box for the chest tab), and its saved record. A special offer instead rolls a
// drop table (`reward`) and is paid for by watching a rewarded video. Offers are content: one file
// per offer under "Offers/", shown in the order of their `order` field.
#include <string>
#include <vector>

#include "core/FieldVisitor.h"
#include "core/OfferStorInfo.h"

class ContentReport;
class Resources;

class OfferStor {
public:
    enum class OfferStorType { Chest = 0, GoodOffer = 1, CurrencyCommon = 2, CurrencyDonat = 3, Other = 4 };
    static constexpr int kTypeCount = 5;
    static const char* const typeNames[kTypeCount];

    OfferStorType offerStorType = OfferStorType::Other;
    OfferStorInfo offerStorInfo;
    std::string head;
    // Currency and box ids of the item catalogue.
    std::string currencyCost;
    int costCurrency = 0;
    std::string currencyReward;
    int rewardCurrency = 0;
    std::string box;
    // The drop table of a special offer; empty for the others.
    std::string reward;
    int order = 0;

    bool IsSpecial() const { return !reward.empty(); }
    // The text ids the shop shows for this offer: the title, and a special offer's description.
    std::vector<std::string> TextIds() const;

    void Init(const OfferStorInfo& info) { offerStorInfo = info; }
    // The authoring aid: the record's id from the offer's name, the title id from the id.
    void InitId(const std::string& name);

    void Fields(FieldVisitor& v);

    static constexpr const char* kFolder = "Offers";
    // The drop table of the one-time bonus of the first special grant.
    static constexpr const char* kRewardFirstBuy = "drop_first_pay";
    // Every offer file, sorted by `order` (then id); problems go to `report`.
    static std::vector<OfferStor> LoadAll(const Resources& resources, ContentReport& report);
    // The rules between fields: a special offer has no price and gives only its roll, a chest
    // offer gives a box, the others an amount of a currency.
    static void Check(const OfferStor& offer, const std::string& file, ContentReport& report);
};
